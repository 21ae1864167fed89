// What the settings file's writers rely on the system's file calls for, on
// every system the program is built for: one writer holds the lock at a
// time, a locked file still reads, and a replace puts the new text in the
// old one's place while the old one is open and locked.
#include "core/filesystem.h"

#include <QTest>

class TestFileSystem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void oneLockAtATime();
    void lockedFileStillReads();
    void replace_data();
    void replace();
    void configurationFolder();

private:
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    static void put(const QString &path, const QByteArray &bytes);
    static QByteArray read(const QString &path);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileSystem::put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray TestFileSystem::read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void TestFileSystem::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Two opens of one file (two writers) do not both get the lock; the second
// gets it once the first closes.
void TestFileSystem::oneLockAtATime()
{
    filesystem::Opened first = filesystem::openToLock(path("valutor.ini"), true);
    QCOMPARE(first.outcome, filesystem::Open::Opened);
    QVERIFY(first.created);
    QCOMPARE(filesystem::tryLock(first.file), filesystem::Lock::Locked);

    filesystem::Opened second = filesystem::openToLock(path("valutor.ini"), true);
    QCOMPARE(second.outcome, filesystem::Open::Opened);
    QVERIFY(!second.created);
    QCOMPARE(second.status.id, first.status.id);
    QCOMPARE(filesystem::tryLock(second.file), filesystem::Lock::HeldElsewhere);

    QVERIFY(first.file.close());
    QCOMPARE(filesystem::tryLock(second.file), filesystem::Lock::Locked);
}

// Readers that take no lock (another copy's start, an editor) still read
// the whole text of a locked file, and the holder writes and reads it.
void TestFileSystem::lockedFileStillReads()
{
    put(path("valutor.ini"), "[Rate]\nLast=1\n");
    filesystem::Opened holder = filesystem::openToLock(path("valutor.ini"), false);
    QCOMPARE(holder.outcome, filesystem::Open::Opened);
    QCOMPARE(filesystem::tryLock(holder.file), filesystem::Lock::Locked);
    QCOMPARE(read(path("valutor.ini")), QByteArray("[Rate]\nLast=1\n"));

    filesystem::Opened reader = filesystem::openToRead(path("valutor.ini"));
    QCOMPARE(reader.outcome, filesystem::Open::Opened);
    char bytes[64] = {};
    QCOMPARE(filesystem::readAt(reader.file, bytes, sizeof bytes, 6), qint64(8));
    QCOMPARE(QByteArray(bytes, 8), QByteArray("\nLast=1\n"));

    QVERIFY(filesystem::writeAt(holder.file, "2", 12));
    QVERIFY(filesystem::syncData(holder.file));
    QCOMPARE(filesystem::readAt(holder.file, bytes, sizeof bytes, 0), qint64(14));
    QCOMPARE(QByteArray(bytes, 14), QByteArray("[Rate]\nLast=2\n"));
}

void TestFileSystem::replace_data()
{
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<bool>("oldOpenAndLocked");
    QTest::newRow("no file yet") << false << false;
    QTest::newRow("old file closed") << true << false;
    QTest::newRow("old file open and locked by its writer") << true << true;
}

// The new file takes the old one's name in one step, and leaves nothing
// beside it once the old one's writer lets go of it (Windows keeps an open
// replaced file's entry until then).
void TestFileSystem::replace()
{
    QFETCH(bool, oldFile);
    QFETCH(bool, oldOpenAndLocked);
    if (oldFile)
        put(path("valutor.ini"), "old\n");
    filesystem::Opened old;
    if (oldOpenAndLocked) {
        old = filesystem::openToLock(path("valutor.ini"), false);
        QCOMPARE(old.outcome, filesystem::Open::Opened);
        QCOMPARE(filesystem::tryLock(old.file), filesystem::Lock::Locked);
    }
    QString name;
    filesystem::File fresh = filesystem::createUnique(path("valutor.ini.XXXXXX"), name);
    QVERIFY2(fresh.isOpen(), qPrintable(filesystem::lastError()));
    QVERIFY(name != path("valutor.ini.XXXXXX"));
    QVERIFY(filesystem::writeAt(fresh, "new\n", 0));
    QVERIFY(filesystem::sync(fresh));
    QVERIFY(fresh.close());

    QVERIFY2(filesystem::replace(name, path("valutor.ini")), qPrintable(filesystem::lastError()));
    QCOMPARE(read(path("valutor.ini")), QByteArray("new\n"));
    old.file.reset();
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("valutor.ini")});
}

// The user's folder of configuration files is the one the environment names
// for this system.
void TestFileSystem::configurationFolder()
{
#ifdef _WIN32
    const char *variable = "APPDATA";
#else
    const char *variable = "XDG_CONFIG_HOME";
#endif
    const QByteArray saved = qgetenv(variable);
    qputenv(variable, QFile::encodeName(QDir::toNativeSeparators(m_dir->path() + QStringLiteral("/settings/"))));
    const QString folder = filesystem::configurationFolder();
    qputenv(variable, saved);
    QCOMPARE(folder, m_dir->path() + QStringLiteral("/settings"));
}

QTEST_GUILESS_MAIN(TestFileSystem)
#include "tst_filesystem.moc"
