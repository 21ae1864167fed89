// The settings file on disk: a write reaches the file whole or fails and
// leaves it as it was, and a copy killed at any step of it leaves every key
// old or every key new; two copies of the program writing at once keep each
// other's keys, also through two paths to one file and whichever way each
// writes; only a regular file of sane size is read or replaced, and links
// are followed only where the kernel would. The lock is one the kernel lets
// go, and waiting for it runs no events. A folder that takes no new files
// still lets its writable file be written, and a failed write there puts
// the old text back. Clean-up removes the program's own leftovers only.

#include "core/inifile.h"
#include "core/initext.h"
#include "core/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "files.h"

#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kWindow = QStringLiteral("Window");
const QString kAbsent = QStringLiteral("(absent)");

// Exit codes of a writer child.
constexpr int kRefused = 10;
constexpr int kWritten = 11;
constexpr int kOtherFailure = 12;

void putBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A child that has not finished by then is taken as hung.
constexpr unsigned kChildSeconds = 30;

// The user that tests needing file permissions run as when the test runs as
// root (where no permission bit stops anything).
constexpr uid_t kUnprivileged = 4242;

// Runs work in a child process and gives its exit code (-1 when it was
// killed, a hang included); the child never returns into the test.
template <typename Work>
int inChild(Work work)
{
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(kChildSeconds);
        int code = kOtherFailure;
        try {
            code = work();
        } catch (...) {
        }
        _exit(code);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int writeOrRefuse(const QString &path, const QString &key, const QString &value)
{
    try {
        IniFile(path).setValue(QStringLiteral("Web"), key, value);
        return kWritten;
    } catch (const SettingsError &) {
        return kRefused;
    }
}

// In a child: gives up root's rights, so that permission bits apply.
bool dropRoot()
{
    if (geteuid() != 0)
        return true;
    return setgroups(0, nullptr) == 0 && setresgid(kUnprivileged, kUnprivileged, kUnprivileged) == 0
           && setresuid(kUnprivileged, kUnprivileged, kUnprivileged) == 0;
}

// Hands path to the unprivileged user when the test runs as root.
void giveAway(const QString &path)
{
    if (geteuid() == 0)
        QCOMPARE(lchown(QFile::encodeName(path).constData(), kUnprivileged, kUnprivileged), 0);
}

// Sets a file's modification time seconds into the past.
void age(const QString &path, int seconds)
{
    timeval times[2] = {};
    gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    QCOMPARE(lutimes(QFile::encodeName(path).constData(), times), 0);
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void shortWriteLeavesTheFileAsItWas_data();
    void shortWriteLeavesTheFileAsItWas();
    void twoWritersKeepEachOthersKeys_data();
    void twoWritersKeepEachOthersKeys();
    void killAtAnyStepLeavesAllOldOrAllNew_data();
    void killAtAnyStepLeavesAllOldOrAllNew();
    void lockThatCannotBeHadIsToldApart_data();
    void lockThatCannotBeHadIsToldApart();
    void folderThatTakesNoNewFiles_data();
    void folderThatTakesNoNewFiles();
    void failedWriteInPlacePutsTheOldTextBack();
    void leftoverTemporaryFilesAreRemoved_data();
    void leftoverTemporaryFilesAreRemoved();
    void linkPlantedInASharedFolderIsNotFollowed_data();
    void linkPlantedInASharedFolderIsNotFollowed();
    void fileThatCannotBeReadFailsTheRead_data();
    void fileThatCannotBeReadFailsTheRead();
    void onlyRegularSaneFilesAreReadOrReplaced_data();
    void onlyRegularSaneFilesAreReadOrReplaced();
    void fileThatWouldOutgrowTheLimitIsNotWritten();
    void linksAreWrittenThrough_data();
    void linksAreWrittenThrough();
    void lockLeftByAKilledCopyIsTakenOver();

private:
    QString path() const { return m_dir->path() + QStringLiteral("/valutor.ini"); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Open to the user without root's rights that some writes run as.
    QCOMPARE(chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
}

// A file system that takes only part of the bytes: a file size limit just
// above the old file's size, as a nearly full disk would. With SIGXFSZ
// ignored, as the program's entry ignores it, the write fails with EFBIG
// and is reported. A copy that SIGXFSZ ends midway (its default) leaves the
// file as it was; the next write removes the temporary file it left.
void TestSettingsFile::shortWriteLeavesTheFileAsItWas_data()
{
    QTest::addColumn<int>("valueLength");
    QTest::addColumn<bool>("ignoreSignal");
    QTest::newRow("value that fits the write buffer") << 100 << true;
    QTest::newRow("value beyond the write buffer") << 100000 << true;
    QTest::newRow("copy ended by the file size signal") << 100 << false;
}

void TestSettingsFile::shortWriteLeavesTheFileAsItWas()
{
    QFETCH(int, valueLength);
    QFETCH(bool, ignoreSignal);
    const QByteArray before("; " + QByteArray(400, 'x') + "\n[Rate]\nLast=2.500000\n[Web]\n"
                            "Link=https://www.valutor.example/\n");
    putBytes(path(), before);
    const QStringList entries = tree(m_dir->path());

    const int code = inChild([&] {
        const rlim_t limit = static_cast<rlim_t>(before.size() + 16);
        const rlimit fileSize{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            return kOtherFailure;
        std::signal(SIGXFSZ, ignoreSignal ? SIG_IGN : SIG_DFL);
        return writeOrRefuse(path(), QStringLiteral("Link"), QString(valueLength, u'x'));
    });
    QCOMPARE(code, ignoreSignal ? kRefused : -1);
    QCOMPARE(bytesOf(path()), before);
    if (ignoreSignal) {
        QCOMPARE(tree(m_dir->path()), entries); // no temporary file
        return;
    }
    QCOMPARE(tree(m_dir->path()).size(), entries.size() + 1); // the killed copy's temporary file
    IniFile(path()).setValue(kWindow, QStringLiteral("Top"), QStringLiteral("1"));
    QCOMPARE(tree(m_dir->path()), entries);
}

// Each copy writes its own keys in a tight loop; without a lock around the
// read-modify-write one copy's rename undoes keys the other wrote. Two
// copies that reach one file through two links must share one lock, and so
// must root renaming new files while the file's user, for whom the folder
// takes no new files, writes in place; root's writes leave the file the
// user's, or the user's next write would fail.
void TestSettingsFile::twoWritersKeepEachOthersKeys_data()
{
    QTest::addColumn<bool>("throughLinks");
    QTest::addColumn<bool>("oneInPlace");
    QTest::newRow("one path") << false << false;
    QTest::newRow("two links to one file") << true << false;
    QTest::newRow("root renaming, the user writing in place") << false << true;
}

void TestSettingsFile::twoWritersKeepEachOthersKeys()
{
    QFETCH(bool, throughLinks);
    QFETCH(bool, oneInPlace);
    constexpr int kKeysEach = 150;
    if (oneInPlace && geteuid() != 0)
        QSKIP("needs root to write beside a user's copy");
    if (oneInPlace) {
        putBytes(path(), "; the user's\n");
        giveAway(path());
        QCOMPARE(chmod(QFile::encodeName(path()).constData(), 0640), 0);
        giveAway(m_dir->path());
        QCOMPARE(chmod(QFile::encodeName(m_dir->path()).constData(), 0555), 0);
    }
    QString paths[2] = {path(), path()};
    if (throughLinks) {
        for (int i = 0; i < 2; ++i) {
            paths[i] = m_dir->path() + QStringLiteral("/link%1.ini").arg(i);
            QVERIFY(QFile::link(QStringLiteral("valutor.ini"), paths[i]));
        }
    }
    const auto writer = [oneInPlace](const QString &at, char name) {
        return [at, name, oneInPlace] {
            if (oneInPlace && name == 'b' && !dropRoot())
                return kOtherFailure;
            for (int i = 0; i < kKeysEach; ++i) {
                const QString key = QStringLiteral("%1%2").arg(QLatin1Char(name)).arg(i);
                if (writeOrRefuse(at, key, QString::number(i)) != kWritten)
                    return kRefused;
            }
            return kWritten;
        };
    };
    const pid_t first = fork();
    if (first == 0) {
        alarm(kChildSeconds);
        _exit(writer(paths[0], 'a')());
    }
    const int second = inChild(writer(paths[1], 'b'));
    int status = 0;
    QCOMPARE(waitpid(first, &status, 0), first);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
    QCOMPARE(WEXITSTATUS(status), kWritten);
    QCOMPARE(second, kWritten);
    if (oneInPlace) {
        struct stat info {};
        QCOMPARE(stat(QFile::encodeName(path()).constData(), &info), 0);
        QCOMPARE(info.st_uid, kUnprivileged);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
    }

    const IniFile file(path());
    QStringList missing;
    for (const char name : {'a', 'b'}) {
        for (int i = 0; i < kKeysEach; ++i) {
            const QString key = QStringLiteral("%1%2").arg(QLatin1Char(name)).arg(i);
            if (file.value(QStringLiteral("Web"), key) != QString::number(i))
                missing << key;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 keys lost, first %2").arg(missing.size()).arg(missing.mid(0, 10).join(u' '))));
    QCOMPARE(tree(m_dir->path()), throughLinks ? QStringList({"link0.ini", "link1.ini", "valutor.ini"})
                                               : QStringList({"valutor.ini"}));
}

// The shutdown save's four keys in one sequence, stored by a child that is
// killed at its first, second, ... system call after the sequence's
// release began, until one run finishes. After every kill each key reads as
// its old value or each as its new one, the file holds no NUL byte, and the
// next write leaves no temporary file behind. Written by renaming a new
// file, and in place in a folder that takes no new files (by a user without
// root's rights, the text growing or shrinking).
void TestSettingsFile::killAtAnyStepLeavesAllOldOrAllNew_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QString>("newLeft"); // the others' new values are fixed
    QTest::newRow("new file renamed over the old") << false << "6";
    QTest::newRow("in place, text shrinks") << true << "6";
    QTest::newRow("in place, text grows") << true << "-1234567890";
}

void TestSettingsFile::killAtAnyStepLeavesAllOldOrAllNew()
{
    QFETCH(bool, inPlace);
    QFETCH(QString, newLeft);
    const QStringList keys = {"Top", "Left", "Width", "Height"};
    const QStringList oldValues = {"400", "300", "250", "120"};
    const QStringList newValues = {"5", newLeft, "7", "8"};
    const QByteArray before("[Web]\nLink=https://rates.example.org/kept\n[Window]\nTop=400\nLeft=300\n"
                            "Width=250\nHeight=120\n");
    const QString folder = m_dir->path() + QStringLiteral("/config");
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/valutor.ini");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    giveAway(folder);

    const auto storeAll = [&] {
        Settings settings = openSettings();
        for (qsizetype i = 0; i < keys.size(); ++i)
            settings.writeString(kWindow, keys[i], newValues[i]);
        return settings;
    };
    int step = 1;
    for (;; ++step) {
        QVERIFY2(step < 500, "the save never finished");
        putBytes(file, before);
        giveAway(file);
        if (inPlace)
            QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0555), 0);
        const pid_t child = fork();
        if (child == 0) {
            alarm(kChildSeconds);
            if (inPlace && !dropRoot())
                _exit(kOtherFailure);
            prctl(PR_SET_DUMPABLE, 1);
            Settings settings = storeAll();
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
                _exit(kOtherFailure);
            raise(SIGSTOP);
            try {
                releaseSettings(settings);
            } catch (...) {
                _exit(kRefused);
            }
            _exit(kWritten);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kOtherFailure)
            QSKIP("cannot trace a child or drop root's rights here");
        QVERIFY(WIFSTOPPED(status));
        QCOMPARE(ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL), 0L);
        // Stops alternate between a call's entry and its exit; the kill
        // comes at the entry of call number step.
        int entries = 0;
        bool entering = true;
        for (;;) {
            QCOMPARE(ptrace(PTRACE_SYSCALL, child, nullptr, nullptr), 0L);
            QCOMPARE(waitpid(child, &status, 0), child);
            if (!WIFSTOPPED(status))
                break;
            if (WSTOPSIG(status) != (SIGTRAP | 0x80))
                continue;
            if (entering && ++entries == step) {
                kill(child, SIGKILL);
                QCOMPARE(waitpid(child, &status, 0), child);
                break;
            }
            entering = !entering;
        }
        QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0755), 0);
        const QByteArray after = bytesOf(file);
        QVERIFY2(!after.contains('\0'), qPrintable(QStringLiteral("NUL bytes after a kill at call %1").arg(step)));
        QStringList values;
        for (const QString &key : keys)
            values << ini::findValue(after, kWindow, key).value_or(kAbsent);
        QVERIFY2(values == oldValues || values == newValues,
                 qPrintable(QStringLiteral("call %1: %2").arg(step).arg(values.join(u' '))));
        QCOMPARE(ini::findValue(after, QStringLiteral("Web"), QStringLiteral("Link")).value_or(kAbsent),
                 QStringLiteral("https://rates.example.org/kept"));
        if (WIFEXITED(status)) {
            QCOMPARE(WEXITSTATUS(status), kWritten);
            QCOMPARE(values, newValues);
            break;
        }
        QVERIFY(WIFSIGNALED(status));
        // What a killed copy left is gone after the next write.
        IniFile(file).setValue(QStringLiteral("Web"), QStringLiteral("Link"),
                               QStringLiteral("https://rates.example.org/kept"));
        QCOMPARE(tree(folder), QStringList({"valutor.ini"}));
    }
    QVERIFY2(step > 10, "the save finished before a kill could reach it");
}

// A lock that another running copy holds is waited for, a bounded time, by
// a write of either kind: the settings file itself is the one lock. The
// wait runs no events (a timer started before it does not fire), so no
// handler can start another write inside this one. A file that cannot be
// locked at all fails at once, and says something else.
void TestSettingsFile::lockThatCannotBeHadIsToldApart_data()
{
    QTest::addColumn<bool>("heldByAnotherCopy"); // else a folder at the file's place
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QString>("saying");
    QTest::newRow("held by a live copy") << true << false << "Another copy holds the lock of";
    QTest::newRow("held by a live copy, write in place") << true << true << "Another copy holds the lock of";
    QTest::newRow("folder at the file's place") << false << false << "Cannot write";
}

void TestSettingsFile::lockThatCannotBeHadIsToldApart()
{
    QFETCH(bool, heldByAnotherCopy);
    QFETCH(bool, inPlace);
    QFETCH(QString, saying);
    constexpr std::chrono::milliseconds kWait(300);
    const QByteArray before("[Web]\nLink=old\n");
    if (heldByAnotherCopy)
        putBytes(path(), before);
    else
        QVERIFY(QDir().mkpath(path() + QStringLiteral("/inside")));

    int toHolder[2] = {-1, -1};
    int fromHolder[2] = {-1, -1};
    pid_t holder = -1;
    if (heldByAnotherCopy) {
        QCOMPARE(pipe(toHolder), 0);
        QCOMPARE(pipe(fromHolder), 0);
        holder = fork();
        if (holder == 0) {
            alarm(kChildSeconds);
            const int fd = open(QFile::encodeName(path()).constData(), O_RDONLY);
            char byte = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!write(fromHolder[1], &byte, 1);
            (void)!read(toHolder[0], &byte, 1); // holds the lock until told
            _exit(0);
        }
        char locked = 0;
        QCOMPARE(read(fromHolder[0], &locked, 1), 1);
        QCOMPARE(locked, 'y');
    }
    giveAway(path());
    giveAway(m_dir->path());
    if (inPlace)
        QCOMPARE(chmod(QFile::encodeName(m_dir->path()).constData(), 0555), 0);
    const QStringList entries = tree(m_dir->path());

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(10);
    QElapsedTimer waited;
    waited.start();
    QString said;
    const int code = inChild([&] {
        if (inPlace && !dropRoot())
            return kOtherFailure;
        IniFile file(path());
        file.setLockWait(kWait);
        try {
            file.setValue(QStringLiteral("Web"), QStringLiteral("Link"), QStringLiteral("new"));
        } catch (const SettingsError &error) {
            said = QString::fromStdString(error.what());
        }
        return said.startsWith(saying) ? kRefused : kWritten;
    });
    const qint64 elapsed = waited.elapsed();
    // A wait that ran events would have fired the timer in the parent only;
    // the same wait here shows it.
    {
        IniFile file(path());
        file.setLockWait(heldByAnotherCopy ? kWait : std::chrono::milliseconds(0));
        QVERIFY_THROWS_EXCEPTION(SettingsError, file.setValue(QStringLiteral("Web"), QStringLiteral("Link"),
                                                              QStringLiteral("new")));
    }
    ticker.stop();
    QCOMPARE(chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);

    if (heldByAnotherCopy) {
        const char go = 'g';
        QCOMPARE(write(toHolder[1], &go, 1), 1);
        int status = 0;
        QCOMPARE(waitpid(holder, &status, 0), holder);
        for (const int fd : {toHolder[0], toHolder[1], fromHolder[0], fromHolder[1]})
            close(fd);
        QVERIFY2(elapsed >= kWait.count(), "the write did not wait for the lock");
        QCOMPARE(bytesOf(path()), before);
    }
    if (code == kOtherFailure)
        QSKIP("cannot run as a user without root's rights here");
    QCOMPARE(code, kRefused);
    QCOMPARE(ticks, 0);
    QCOMPARE(tree(m_dir->path()), entries);
}

// A folder that takes no new files (no temporary file can be made there)
// with a writable file in it: the file is written in place,
// whole, and nothing else appears. A file that may not be written, or none
// at all, is refused and left as it was. Run as a user without root's
// rights, for whom the folder's permission bits count.
void TestSettingsFile::folderThatTakesNoNewFiles_data()
{
    QTest::addColumn<int>("fileMode"); // 0: no file
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("written");
    QTest::newRow("writable file, value grows") << 0644 << "https://rates.example.org/longer/than/before" << true;
    QTest::newRow("writable file, value shrinks") << 0644 << "x" << true;
    QTest::newRow("read-only file") << 0444 << "x" << false;
    QTest::newRow("no file") << 0 << "x" << false;
}

void TestSettingsFile::folderThatTakesNoNewFiles()
{
    QFETCH(int, fileMode);
    QFETCH(QString, value);
    QFETCH(bool, written);

    const QString folder = m_dir->path() + QStringLiteral("/config");
    const QString file = folder + QStringLiteral("/valutor.ini");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::ExeOther));
    const QByteArray before("; kept\n[Web]\nLink=https://rates.example.org/\n[Rate]\nLast=2.5\n");
    if (fileMode != 0) {
        putBytes(file, before);
        giveAway(file);
        QCOMPARE(chmod(QFile::encodeName(file).constData(), static_cast<mode_t>(fileMode)), 0);
    }
    giveAway(folder);
    QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const QStringList entries = tree(folder);

    const int code = inChild([&] {
        if (!dropRoot())
            return kOtherFailure;
        return writeOrRefuse(file, QStringLiteral("Link"), value);
    });
    QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0755), 0);

    if (code == kOtherFailure)
        QSKIP("cannot run as a user without root's rights here");
    QCOMPARE(code, written ? kWritten : kRefused);
    QCOMPARE(tree(folder), entries);
    if (fileMode == 0)
        return;
    QByteArray expected = before;
    expected.replace("https://rates.example.org/\n", value.toUtf8() + '\n');
    QCOMPARE(bytesOf(file), written ? expected : before);
}

// A write that a full disk cuts short after its first changed byte (a file
// size limit between the old and the new size, where the file system
// cannot reserve room beforehand) puts the old text back before it fails.
void TestSettingsFile::failedWriteInPlacePutsTheOldTextBack()
{
    const QString folder = m_dir->path() + QStringLiteral("/config");
    const QString file = folder + QStringLiteral("/valutor.ini");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray before("[Window]\nTop=400\nLeft=300\n[Web]\nLink=https://rates.example.org/\n");
    putBytes(file, before);
    giveAway(file);
    giveAway(folder);
    QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0555), 0);

    const int code = inChild([&] {
        const rlim_t limit = static_cast<rlim_t>(before.size() + 8);
        const rlimit fileSize{limit, limit};
        std::signal(SIGXFSZ, SIG_IGN);
        if (!dropRoot() || setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            return kOtherFailure;
        try {
            IniFile(file).setValues({{kWindow, QStringLiteral("Top"), QStringLiteral("5")},
                                     {QStringLiteral("Web"), QStringLiteral("Link"), QString(200, u'x')}});
        } catch (const SettingsDamagedError &) {
            return kOtherFailure;
        } catch (const SettingsError &) {
            return kRefused;
        }
        return kWritten;
    });
    QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0755), 0);
    if (code == kOtherFailure && geteuid() != 0)
        QSKIP("cannot run as a user without root's rights here");
    QCOMPARE(code, kRefused);
    QCOMPARE(bytesOf(file), before);
    QCOMPARE(tree(folder), QStringList({"valutor.ini"}));
}

// A killed write can leave its temporary file (".valutor.ini.partial-Ab3xYz")
// behind between making it and its rename. The next write removes it, under
// the lock that every writer holds for as long as its temporary file lives,
// and nothing else: not the user's own copies beside the file, nor what
// looks alike. Through a link the clean-up runs beside the file linked to.
void TestSettingsFile::leftoverTemporaryFilesAreRemoved_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("beside the file") << false;
    QTest::newRow("beside the file a link names") << true;
}

void TestSettingsFile::leftoverTemporaryFilesAreRemoved()
{
    QFETCH(bool, throughLink);
    const struct
    {
        const char *name;
        bool removed;
    } entries[] = {
        {".valutor.ini.partial-Ab3xYz", true},
        {".valutor.ini.partial-q7RT2k", true},
        {"valutor.ini.backup", false}, // the user's own copies
        {"valutor.ini.bak001", false},
        {"valutor.ini.2024v1", false},
        {"valutor.ini.Ab3xYz", false},
        {".valutor.ini.partial-Ab3x_z", false},
        {".valutor.ini.partial-Ab3xYzz", false},
        {"valutor.ini.partial-Ab3xYz", false},
        {".other.ini.partial-Ab3xYz", false},
    };
    const QString folder = throughLink ? m_dir->path() + QStringLiteral("/real") : m_dir->path();
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/valutor.ini");
    putBytes(file, "[Web]\nLink=old\n");
    if (throughLink)
        QVERIFY(QFile::link(QStringLiteral("real/valutor.ini"), m_dir->path() + QStringLiteral("/link.ini")));
    for (const auto &entry : entries) {
        const QString name = folder + QLatin1Char('/') + QLatin1String(entry.name);
        putBytes(name, "[Web]\nLink=half\n");
        age(name, 3600);
    }
    // Only regular files are ever removed.
    const QString linkWithTheName = folder + QStringLiteral("/.valutor.ini.partial-L1nk00");
    QVERIFY(QFile::link(file, linkWithTheName));
    const QStringList before = tree(m_dir->path());

    IniFile(throughLink ? m_dir->path() + QStringLiteral("/link.ini") : file)
        .setValue(QStringLiteral("Web"), QStringLiteral("Link"), QStringLiteral("new"));

    QStringList expected = before;
    const QString prefix = throughLink ? QStringLiteral("real/") : QString();
    for (const auto &entry : entries) {
        if (entry.removed)
            expected.removeOne(prefix + QLatin1String(entry.name));
    }
    QCOMPARE(tree(m_dir->path()), expected);
    QCOMPARE(bytesOf(file), QByteArray("[Web]\nLink=new\n"));
}

// Another user plants a link at the settings path in a sticky folder that
// anyone may write (as /tmp), pointing at a file of the user's. The kernel,
// protecting such folders, follows a link there only when it is the user's
// or the folder owner's; so does the program, whichever way it writes: the
// planted link makes the file unreadable and the write refused, and the
// file it points at stays as it was, with nothing made beside it.
void TestSettingsFile::linkPlantedInASharedFolderIsNotFollowed_data()
{
    QTest::addColumn<uid_t>("linkOwner");
    QTest::addColumn<bool>("followed");
    QTest::newRow("link of another user") << uid_t(kUnprivileged + 1) << false;
    QTest::newRow("link of the user") << kUnprivileged << true;
    QTest::newRow("link of the folder's owner") << uid_t(0) << true;
}

void TestSettingsFile::linkPlantedInASharedFolderIsNotFollowed()
{
    QFETCH(uid_t, linkOwner);
    QFETCH(bool, followed);
    if (geteuid() != 0)
        QSKIP("needs root to plant another user's link");
    const QString shared = m_dir->path() + QStringLiteral("/shared");
    const QString home = m_dir->path() + QStringLiteral("/home");
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(QDir().mkpath(home));
    QCOMPARE(chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString victim = home + QStringLiteral("/.bashrc");
    const QByteArray victimBytes("[Window]\nTop=1\n");
    putBytes(victim, victimBytes);
    giveAway(victim);
    giveAway(home);
    const QString planted = shared + QStringLiteral("/valutor.ini");
    QVERIFY(QFile::link(victim, planted));
    QCOMPARE(lchown(QFile::encodeName(planted).constData(), linkOwner, linkOwner), 0);

    const int code = inChild([&] {
        if (!dropRoot())
            return kOtherFailure;
        IniFile file(planted);
        try {
            if (file.value(kWindow, QStringLiteral("Top")) != QStringLiteral("1"))
                return kOtherFailure;
        } catch (const SettingsError &) {
            return writeOrRefuse(planted, QStringLiteral("Link"), QStringLiteral("x")) == kRefused ? kRefused
                                                                                               : kOtherFailure;
        }
        return writeOrRefuse(planted, QStringLiteral("Link"), QStringLiteral("x"));
    });
    QCOMPARE(code, followed ? kWritten : kRefused);
    QCOMPARE(bytesOf(victim), followed ? victimBytes + "\n[Web]\nLink=x\n" : victimBytes);
    QCOMPARE(tree(home), QStringList({".bashrc"}));
    QCOMPARE(tree(shared), QStringList({"valutor.ini"}));
}

// A file that is there but cannot be read fails the read; it is not taken
// for a missing one (whose reads give their defaults).
void TestSettingsFile::fileThatCannotBeReadFailsTheRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no permission to read") << "mode 000";
    QTest::newRow("link loop") << "loop";
}

void TestSettingsFile::fileThatCannotBeReadFailsTheRead()
{
    QFETCH(QString, kind);
    if (kind == QLatin1String("loop")) {
        QCOMPARE(symlink("valutor.ini", QFile::encodeName(path()).constData()), 0);
    } else {
        putBytes(path(), "[Rate]\nLast=1.9\n");
        QCOMPARE(chmod(QFile::encodeName(path()).constData(), 0), 0);
    }
    giveAway(m_dir->path());
    const bool asUser = kind != QLatin1String("loop");
    const int code = inChild([this, asUser] {
        if (asUser && !dropRoot())
            return kOtherFailure;
        try {
            IniFile(path()).value(QStringLiteral("Rate"), QStringLiteral("Last"));
            return kWritten; // read as if nothing were wrong
        } catch (const SettingsError &) {
            return kRefused;
        }
    });
    if (code == kOtherFailure)
        QSKIP("cannot run as a user without root's rights here");
    QCOMPARE(code, kRefused);
}

// What lies at the settings path: reads give nothing and never block or
// flood memory; writes are refused and the thing stays as it was.
void TestSettingsFile::onlyRegularSaneFilesAreReadOrReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readable");

    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("link to /dev/zero") << "zero" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("file one byte over 1 MiB") << "over" << false;
    QTest::newRow("file of exactly 1 MiB") << "limit" << true;
}

void TestSettingsFile::onlyRegularSaneFilesAreReadOrReplaced()
{
    QFETCH(QString, kind);
    QFETCH(bool, readable);

    const QByteArray head("[Web]\nLink=stored\n;");
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path()));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path()));
    } else {
        const qsizetype size = IniFile::kMaxFileSize + (kind == QLatin1String("over") ? 1 : 0);
        putBytes(path(), head + QByteArray(size - head.size(), 'x'));
    }
    const QStringList entries = tree(m_dir->path());
    const QFileInfo before(path());
    const QByteArray bytesBefore = before.isFile() ? bytesOf(path()) : QByteArray();

    const IniFile file(path());
    QCOMPARE(file.value(QStringLiteral("Web"), QStringLiteral("Link")).value_or(kAbsent),
             readable ? QStringLiteral("stored") : kAbsent);

    if (readable)
        return; // a file the program reads is one it may replace
    QVERIFY_THROWS_EXCEPTION(SettingsError, IniFile(path()).setValue(kWindow, QStringLiteral("Top"), "1"));
    const QFileInfo after(path());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.isDir(), before.isDir());
    if (after.isFile())
        QCOMPARE(bytesOf(path()), bytesBefore);
    QCOMPARE(tree(m_dir->path()), entries);
}

void TestSettingsFile::fileThatWouldOutgrowTheLimitIsNotWritten()
{
    const QByteArray before("[Web]\nLink=short\n");
    putBytes(path(), before);
    IniFile file(path());
    QVERIFY_THROWS_EXCEPTION(SettingsError,
                             file.setValue(QStringLiteral("Web"), QStringLiteral("Link"),
                                           QString(IniFile::kMaxFileSize, u'x')));
    QCOMPARE(bytesOf(path()), before);
    QCOMPARE(tree(m_dir->path()), QStringList({"valutor.ini"}));
}

void TestSettingsFile::linksAreWrittenThrough_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("relative");
    QTest::newRow("live link") << true << false;
    QTest::newRow("live relative link") << true << true;
    QTest::newRow("dangling link gets its target created") << false << false;
    QTest::newRow("dangling relative link into a missing folder") << false << true;
}

void TestSettingsFile::linksAreWrittenThrough()
{
    QFETCH(bool, targetExists);
    QFETCH(bool, relative);

    const QString target = m_dir->path() + QStringLiteral("/real/settings.ini");
    if (targetExists) {
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        putBytes(target, "; kept\n[Rate]\nLast=2.5\n");
    }
    QCOMPARE(symlink(relative ? "real/settings.ini" : QFile::encodeName(target).constData(),
                     QFile::encodeName(path()).constData()),
             0);

    IniFile file(path());
    file.setValue(kWindow, QStringLiteral("Top"), QStringLiteral("7"));

    QVERIFY(QFileInfo(path()).isSymLink());
    QCOMPARE(QFileInfo(path()).symLinkTarget(), target);
    QCOMPARE(bytesOf(target), targetExists ? QByteArray("; kept\n[Rate]\nLast=2.5\n\n[Window]\nTop=7\n")
                                           : QByteArray("[Window]\nTop=7\n"));
    QCOMPARE(file.value(kWindow, QStringLiteral("Top")).value_or(kAbsent), QStringLiteral("7"));
}

// A copy of the program killed while it held the lock leaves nothing that
// locks others out: the kernel let go of a dead holder's lock, and the next
// write takes it without waiting.
void TestSettingsFile::lockLeftByAKilledCopyIsTakenOver()
{
    putBytes(path(), "[Window]\nTop=1\n");
    const pid_t gone = fork();
    if (gone == 0) {
        const int fd = open(QFile::encodeName(path()).constData(), O_RDWR);
        if (fd >= 0 && flock(fd, LOCK_EX) == 0)
            raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(gone, &status, 0), gone);
    QVERIFY(WIFSIGNALED(status));

    IniFile file(path());
    file.setLockWait(std::chrono::milliseconds(0)); // no waiting: the lock is free at once
    file.setValue(kWindow, QStringLiteral("Top"), QStringLiteral("3"));
    QCOMPARE(bytesOf(path()), QByteArray("[Window]\nTop=3\n"));
    QCOMPARE(tree(m_dir->path()), QStringList({"valutor.ini"}));
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
