// The settings file on disk: a write reaches the file whole or fails and
// leaves it as it was; two copies of the program writing at once keep each
// other's keys; only a regular file of sane size is read or replaced, and
// links are followed.

#include "core/inifile.h"
#include "core/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "files.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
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

// Runs work in a child process and gives its exit code; the child never
// returns into the test.
template <typename Work>
int inChild(Work work)
{
    const pid_t pid = fork();
    if (pid == 0) {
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

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void shortWriteLeavesTheFileAsItWas_data();
    void shortWriteLeavesTheFileAsItWas();
    void twoWritersKeepEachOthersKeys();
    void onlyRegularSaneFilesAreReadOrReplaced_data();
    void onlyRegularSaneFilesAreReadOrReplaced();
    void fileThatWouldOutgrowTheLimitIsNotWritten();
    void linksAreWrittenThrough_data();
    void linksAreWrittenThrough();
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
// read-modify-write one copy's rename undoes keys the other wrote.
void TestSettingsFile::twoWritersKeepEachOthersKeys()
{
    constexpr int kKeysEach = 150;
    const auto writer = [this](char name) {
        return [this, name] {
            for (int i = 0; i < kKeysEach; ++i) {
                const QString key = QStringLiteral("%1%2").arg(QLatin1Char(name)).arg(i);
                if (writeOrRefuse(path(), key, QString::number(i)) != kWritten)
                    return kRefused;
            }
            return kWritten;
        };
    };
    const pid_t first = fork();
    if (first == 0)
        _exit(writer('a')());
    const int second = inChild(writer('b'));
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
    QCOMPARE(tree(m_dir->path()), QStringList({"valutor.ini"}));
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
// next write takes the lock over at once instead of failing.
void TestSettingsFile::lockLeftByAGoneProcessIsTakenOver()
{
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    int status = 0;
    QCOMPARE(waitpid(gone, &status, 0), gone);
    // The lock file's own format: process id, application name, host name.
    putBytes(path() + QStringLiteral(".lock"),
             QByteArray::number(gone) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
                 + QSysInfo::machineHostName().toUtf8() + '\n');

    IniFile(path()).setValue(kWindow, QStringLiteral("Top"), QStringLiteral("3"));
    QCOMPARE(bytesOf(path()), QByteArray("[Window]\nTop=3\n"));
    QCOMPARE(tree(m_dir->path()), QStringList({"valutor.ini"}));
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
