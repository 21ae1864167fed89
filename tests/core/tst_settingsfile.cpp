// The settings file on disk: a write reaches the file whole or fails and
// leaves it as it was; two copies of the program writing at once keep each
// other's keys, also through two paths to one file; only a regular file of
// sane size is read or replaced, and links are followed. The lock is one the
// kernel lets go: whatever lies at its place never stalls a write. A folder
// that takes no new files still lets its writable file be written.

#include "core/inifile.h"
#include "core/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "files.h"

#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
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

// The address space a process uses now, in bytes.
rlim_t addressSpaceInUse()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<rlim_t>(statm.readAll().split(' ').value(0).toULongLong()) * sysconf(_SC_PAGESIZE);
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
    void whatLiesAtTheLockPlaceNeverStallsAWrite_data();
    void whatLiesAtTheLockPlaceNeverStallsAWrite();
    void lockThatCannotBeRemovedLocksNobodyOut();
    void lockThatCannotBeHadIsToldApart_data();
    void lockThatCannotBeHadIsToldApart();
    void folderThatTakesNoNewFiles_data();
    void folderThatTakesNoNewFiles();
    void leftoverTemporaryFilesAreRemoved();
    void fileThatCannotBeReadFailsTheRead_data();
    void fileThatCannotBeReadFailsTheRead();
    void onlyRegularSaneFilesAreReadOrReplaced_data();
    void onlyRegularSaneFilesAreReadOrReplaced();
    void fileThatWouldOutgrowTheLimitIsNotWritten();
    void linksAreWrittenThrough_data();
    void linksAreWrittenThrough();
    void lockLeftByAGoneProcessIsTakenOver_data();
    void lockLeftByAGoneProcessIsTakenOver();

private:
    QString path() const { return m_dir->path() + QStringLiteral("/valutor.ini"); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// A file system that takes only part of the bytes: a file size limit just
// above the old file's size, as a nearly full disk would. With SIGXFSZ
// ignored the write fails with EFBIG; left at its default (as a shell's
// "ulimit -f" leaves it) the write must still fail and be reported, not end
// the program midway and leave its lock file behind.
void TestSettingsFile::shortWriteLeavesTheFileAsItWas_data()
{
    QTest::addColumn<int>("valueLength");
    QTest::addColumn<bool>("ignoreSignal");
    QTest::newRow("value that fits the write buffer") << 100 << true;
    QTest::newRow("value beyond the write buffer") << 100000 << true;
    QTest::newRow("file size signal at its default") << 100 << false;
}

void TestSettingsFile::shortWriteLeavesTheFileAsItWas()
{
    QFETCH(int, valueLength);
    QFETCH(bool, ignoreSignal);
    // Long enough that the lock file (process id, program and host names)
    // fits under the limit, so that the write of the file itself is cut.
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
    QCOMPARE(code, kRefused);
    QCOMPARE(bytesOf(path()), before);
    QCOMPARE(tree(m_dir->path()), entries); // no temporary file, no lock file
}

// Each copy writes its own keys in a tight loop; without a lock around the
// read-modify-write one copy's rename undoes keys the other wrote. Two
// copies that reach one file through two links must share one lock.
void TestSettingsFile::twoWritersKeepEachOthersKeys_data()
{
    QTest::addColumn<bool>("throughLinks");
    QTest::newRow("one path") << false;
    QTest::newRow("two links to one file") << true;
}

void TestSettingsFile::twoWritersKeepEachOthersKeys()
{
    QFETCH(bool, throughLinks);
    constexpr int kKeysEach = 150;
    QString paths[2] = {path(), path()};
    if (throughLinks) {
        for (int i = 0; i < 2; ++i) {
            paths[i] = m_dir->path() + QStringLiteral("/link%1.ini").arg(i);
            QVERIFY(QFile::link(QStringLiteral("valutor.ini"), paths[i]));
        }
    }
    const auto writer = [](const QString &at, char name) {
        return [at, name] {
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
    QCOMPARE(WEXITSTATUS(status), kWritten);
    QCOMPARE(second, kWritten);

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

// Whatever a crash, a user or an odd setup left at the lock file's place, a
// write neither hangs nor reads it: it takes the place over, writes, and
// leaves no lock file behind. Each write runs in a child that is killed if
// it hangs, with little more address space than it already uses, so that
// reading a huge lock file fails it.
void TestSettingsFile::whatLiesAtTheLockPlaceNeverStallsAWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("dangling link") << "dangling";
    QTest::newRow("link to a file elsewhere") << "link to file";
    QTest::newRow("empty lock file left by a crash") << "empty";
    QTest::newRow("1 GiB sparse lock file") << "huge";
    QTest::newRow("lock file of another user with mode 000") << "foreign";
    QTest::newRow("empty folder") << "folder";
}

void TestSettingsFile::whatLiesAtTheLockPlaceNeverStallsAWrite()
{
    QFETCH(QString, kind);
    const QString lock = path() + QStringLiteral(".lock");
    const QByteArray lockName = QFile::encodeName(lock);
    const QString elsewhere = m_dir->path() + QStringLiteral("/elsewhere");
    const QByteArray elsewhereBytes("not a lock\n");
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(lockName.constData(), 0600), 0);
    } else if (kind == QLatin1String("link to fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(elsewhere).constData(), 0600), 0);
        QVERIFY(QFile::link(elsewhere, lock));
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(m_dir->path() + QStringLiteral("/missing/x"), lock));
    } else if (kind == QLatin1String("link to file")) {
        putBytes(elsewhere, elsewhereBytes);
        QVERIFY(QFile::link(elsewhere, lock));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(lock));
    } else {
        putBytes(lock, {});
        if (kind == QLatin1String("huge"))
            QCOMPARE(truncate(lockName.constData(), off_t(1) << 30), 0);
        if (kind == QLatin1String("foreign")) {
            if (geteuid() != 0)
                QSKIP("needs root to make another user's lock file");
            QCOMPARE(chmod(lockName.constData(), 0), 0);
            QCOMPARE(chown(lockName.constData(), kUnprivileged + 1, kUnprivileged + 1), 0);
        }
    }
    const QStringList othersBefore = tree(m_dir->path()).filter(QStringLiteral("elsewhere"));
    giveAway(m_dir->path());

    const rlim_t room = addressSpaceInUse() + (rlim_t(256) << 20);
    const int code = inChild([&] {
        const rlimit space{room, room};
        if (setrlimit(RLIMIT_AS, &space) != 0 || !dropRoot())
            return kOtherFailure;
        return writeOrRefuse(path(), QStringLiteral("Link"), QStringLiteral("stored"));
    });
    QCOMPARE(code, kWritten);
    QCOMPARE(bytesOf(path()), QByteArray("[Web]\nLink=stored\n"));
    // Only the entry at the lock's place was taken over, never what it led to.
    QStringList expected = QStringList({"valutor.ini"}) + othersBefore;
    expected.sort();
    QCOMPARE(tree(m_dir->path()), expected);
    if (kind == QLatin1String("link to file"))
        QCOMPARE(bytesOf(elsewhere), elsewhereBytes);
}

// A lock file that its user may lock but not remove (another user's, in a
// shared folder with the sticky bit) stays behind after each write; the
// next write, of the same copy or another, still gets the lock at once.
void TestSettingsFile::lockThatCannotBeRemovedLocksNobodyOut()
{
    if (geteuid() != 0)
        QSKIP("needs root to make another user's lock file in a sticky folder");
    const QString lock = path() + QStringLiteral(".lock");
    putBytes(lock, {});
    QCOMPARE(chmod(QFile::encodeName(lock).constData(), 0666), 0);
    QCOMPARE(chmod(QFile::encodeName(m_dir->path()).constData(), 01777), 0);

    const int code = inChild([this] {
        if (!dropRoot())
            return kOtherFailure;
        IniFile file(path());
        file.setLockWait(std::chrono::milliseconds(0));
        try {
            file.setValue(QStringLiteral("Rate"), QStringLiteral("Last"), QStringLiteral("2.500000"));
            file.setValue(QStringLiteral("Rate"), QStringLiteral("Date"), QStringLiteral("01/02/25"));
        } catch (const SettingsError &) {
            return kRefused;
        }
        return kWritten;
    });
    QCOMPARE(code, kWritten);
    QCOMPARE(bytesOf(path()), QByteArray("[Rate]\nLast=2.500000\nDate=01/02/25\n"));
    QVERIFY(QFileInfo::exists(lock));
}

// A lock that another running copy holds is waited for, a bounded time,
// while the event loop goes on (a timer keeps firing); a lock that cannot be
// made fails at once. The two failures say different things.
void TestSettingsFile::lockThatCannotBeHadIsToldApart_data()
{
    QTest::addColumn<bool>("heldByAnotherCopy"); // else a folder with files at its place
    QTest::addColumn<QString>("saying");
    QTest::newRow("held by a live copy") << true << "Another copy holds the lock of";
    QTest::newRow("folder with files at the lock's place") << false << "Cannot create the lock of";
}

void TestSettingsFile::lockThatCannotBeHadIsToldApart()
{
    QFETCH(bool, heldByAnotherCopy);
    QFETCH(QString, saying);
    const QString lock = path() + QStringLiteral(".lock");
    const QByteArray before("[Web]\nLink=old\n");
    putBytes(path(), before);

    int toHolder[2] = {-1, -1};
    int fromHolder[2] = {-1, -1};
    pid_t holder = -1;
    if (heldByAnotherCopy) {
        QCOMPARE(pipe(toHolder), 0);
        QCOMPARE(pipe(fromHolder), 0);
        holder = fork();
        if (holder == 0) {
            alarm(kChildSeconds);
            const int fd = open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT, 0644);
            char byte = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!write(fromHolder[1], &byte, 1);
            (void)!read(toHolder[0], &byte, 1); // holds the lock until told
            _exit(0);
        }
        char locked = 0;
        QCOMPARE(read(fromHolder[0], &locked, 1), 1);
        QCOMPARE(locked, 'y');
    } else {
        QVERIFY(QDir().mkpath(lock + QStringLiteral("/inside")));
    }
    const QStringList entries = tree(m_dir->path());

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(10);
    IniFile file(path());
    file.setLockWait(std::chrono::milliseconds(300));
    QString said;
    try {
        file.setValue(QStringLiteral("Web"), QStringLiteral("Link"), QStringLiteral("new"));
    } catch (const SettingsError &error) {
        said = QString::fromStdString(error.what());
    }
    ticker.stop();

    if (heldByAnotherCopy) {
        const char go = 'g';
        QCOMPARE(write(toHolder[1], &go, 1), 1);
        int status = 0;
        QCOMPARE(waitpid(holder, &status, 0), holder);
        for (const int fd : {toHolder[0], toHolder[1], fromHolder[0], fromHolder[1]})
            close(fd);
        QVERIFY2(ticks > 0, "the wait for the lock stopped the event loop");
    }
    QVERIFY2(said.startsWith(saying), qPrintable(said));
    QCOMPARE(bytesOf(path()), before);
    QCOMPARE(tree(m_dir->path()), entries);
}

// A folder that takes no new files (no lock file, no temporary file can be
// made there) with a writable file in it: the file is written in place,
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

// A killed write can leave its temporary file ("valutor.ini.Ab3xYz") behind
// between its link and its rename. The next write removes it once it is old
// enough to belong to no running copy, and nothing else.
void TestSettingsFile::leftoverTemporaryFilesAreRemoved()
{
    constexpr int kOld = 3600;
    const struct
    {
        const char *name;
        int age;
        bool removed;
    } entries[] = {
        {"valutor.ini.Ab3xYz", kOld, true},
        {"valutor.ini.q7RT2k", 0, false},      // a running copy's, for all we know
        {"valutor.ini.keep", kOld, false},     // not a name the program makes
        {"valutor.ini.Ab3x_z", kOld, false},
        {"valutor.ini.Ab3xYzz", kOld, false},
        {"other.ini.Ab3xYz", kOld, false},
    };
    putBytes(path(), "[Web]\nLink=old\n");
    for (const auto &entry : entries) {
        const QString name = m_dir->path() + QLatin1Char('/') + QLatin1String(entry.name);
        putBytes(name, "[Web]\nLink=half\n");
        age(name, entry.age);
    }
    IniFile(path()).setValue(QStringLiteral("Web"), QStringLiteral("Link"), QStringLiteral("new"));

    QStringList expected = {"valutor.ini"};
    for (const auto &entry : entries) {
        if (!entry.removed)
            expected << QLatin1String(entry.name);
    }
    expected.sort();
    QCOMPARE(tree(m_dir->path()), expected);
    QCOMPARE(bytesOf(path()), QByteArray("[Web]\nLink=new\n"));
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

// A copy of the program that died while writing leaves its lock file; the
// next write takes it at once: the kernel let go of a dead holder's lock,
// whatever the file says.
void TestSettingsFile::lockLeftByAGoneProcessIsTakenOver_data()
{
    QTest::addColumn<bool>("lockedWhenKilled"); // else a lock file with a gone copy's id
    QTest::newRow("holder killed while holding the lock") << true;
    QTest::newRow("lock file naming a gone process") << false;
}

void TestSettingsFile::lockLeftByAGoneProcessIsTakenOver()
{
    QFETCH(bool, lockedWhenKilled);
    const QString lock = path() + QStringLiteral(".lock");
    const pid_t gone = fork();
    if (gone == 0) {
        if (lockedWhenKilled) {
            const int fd = open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT, 0644);
            if (fd >= 0 && flock(fd, LOCK_EX) == 0)
                raise(SIGKILL);
        }
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(gone, &status, 0), gone);
    if (!lockedWhenKilled) {
        putBytes(lock, QByteArray::number(gone) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
                           + QSysInfo::machineHostName().toUtf8() + '\n');
    }
    QVERIFY(QFileInfo::exists(lock));

    IniFile file(path());
    file.setLockWait(std::chrono::milliseconds(0)); // no waiting: the lock is free at once
    file.setValue(kWindow, QStringLiteral("Top"), QStringLiteral("3"));
    QCOMPARE(bytesOf(path()), QByteArray("[Window]\nTop=3\n"));
    QCOMPARE(tree(m_dir->path()), QStringList({"valutor.ini"}));
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
