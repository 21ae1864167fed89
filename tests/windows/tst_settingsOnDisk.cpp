// The program's own loads and saves against what really lies on the disk:
// start-up with a settings path that is not a plain small file or cannot be
// read, the shutdown save with odd things at or beside the settings path, and the
// saves of the Change Link dialog and of the converter window on a full
// drive.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "boxrecorder.h"
#include "files.h"

#include "core/regional.h"
#include "core/settings.h"
#include "testwindows.h"
#include "windows/formLink.h"
#include "windows/formValutor.h"
#include "windows/messagebox.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kBuiltInRateLine = QStringLiteral("EURO 1.708601  set on ");

const QStringList kReturnAfterDriveError = {
    "An error occured trying to write to the drive! Please",
    "check that you have sufficient access rights or contact", "the administrator for further support.",
    "", "Click OK to return..."};
const QStringList kCloseAfterDriveError = {
    "An error occured trying to write to the drive! Please",
    "check that you have sufficient access rights or contact", "the administrator for further support.",
    "", "The program will now close..."};

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestSettingsOnDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsAtOnceWhateverLiesAtTheSettingsPath_data();
    void startsAtOnceWhateverLiesAtTheSettingsPath();
    void fileThatCannotBeReadShowsTheDriveBox();
    void shutdownSaveWhateverLiesAtTheLockPlace_data();
    void shutdownSaveWhateverLiesAtTheLockPlace();
    void fullDriveNeverCutsTheFile_data();
    void fullDriveNeverCutsTheFile();

private:
    QString configHome() const { return m_dir->path() + QStringLiteral("/config"); }
    bool mountTinyDrive();

    std::unique_ptr<QTemporaryDir> m_dir;
    BoxRecorder m_boxes;
    bool m_mounted = false;
};

void TestSettingsOnDisk::initTestCase()
{
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("dd/mm/yyyy")});
}

void TestSettingsOnDisk::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(configHome()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
}

void TestSettingsOnDisk::cleanup()
{
    delete frmLink;
    frmLink = nullptr;
    delete FrmValutor;
    FrmValutor = nullptr;
    if (m_mounted)
        umount2(QFile::encodeName(configHome()).constData(), MNT_DETACH);
    m_mounted = false;
    m_boxes.take();
}

void TestSettingsOnDisk::startsAtOnceWhateverLiesAtTheSettingsPath_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("rateLine"); // the start box's last line, before the date

    QTest::newRow("FIFO") << "fifo" << kBuiltInRateLine;
    QTest::newRow("link to /dev/zero") << "zero" << kBuiltInRateLine;
    QTest::newRow("70 MB file") << "huge" << kBuiltInRateLine;
    QTest::newRow("dangling link") << "dangling" << kBuiltInRateLine;
    QTest::newRow("link to a settings file") << "link" << "EURO 2.5  set on ";
}

void TestSettingsOnDisk::startsAtOnceWhateverLiesAtTheSettingsPath()
{
    QFETCH(QString, kind);
    QFETCH(QString, rateLine);

    const QString path = settingsFilePath();
    const QString elsewhere = m_dir->path() + QStringLiteral("/elsewhere.ini");
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("huge")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[Rate]\nLast=2.5\n") > 0);
        QVERIFY(file.resize(70'000'000)); // sparse: no time spent writing it
    } else {
        if (kind == QLatin1String("link")) {
            QFile file(elsewhere);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("[Rate]\nLast=2.5\n") > 0);
        }
        QVERIFY(QFile::link(elsewhere, path));
    }

    // A start that blocked or read without end would never get here.
    FrmValutor = new TFrmValutor;
    FrmValutor->show();
    QVERIFY(QTest::qWaitForWindowExposed(FrmValutor));

    const QList<MessageRecord> boxes = m_boxes.take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, MessageKind::Information);
    QVERIFY2(boxes[0].lines.value(2).startsWith(rateLine), qPrintable(boxes[0].lines.value(2)));
}

// A settings file that is there but cannot be read (here a link that leads
// back to itself) fails the start-up load: the drive box, not the last-rate
// box with made-up defaults.
void TestSettingsOnDisk::fileThatCannotBeReadShowsTheDriveBox()
{
    QCOMPARE(symlink("valutor.ini", QFile::encodeName(settingsFilePath()).constData()), 0);
    FrmValutor = new TFrmValutor;
    const QList<MessageRecord> boxes = m_boxes.take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, MessageKind::Error);
    QCOMPARE(boxes[0].lines, kCloseAfterDriveError);
}

// The shutdown save locks the settings file itself: a lock file that an
// earlier version left beside it, whatever it is, neither stalls nor stops
// the save and is left alone. What lies at the settings path itself, if it
// is not a plain file, is refused with the drive box and stays as it was.
void TestSettingsOnDisk::shutdownSaveWhateverLiesAtTheLockPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("atTheSettingsPath"); // else at the earlier lock file's place
    QTest::addColumn<bool>("saved");
    QTest::newRow("FIFO at the earlier lock's place") << "fifo" << false << true;
    QTest::newRow("empty lock file of an earlier version") << "empty" << false << true;
    QTest::newRow("FIFO at the settings path") << "fifo" << true << false;
    QTest::newRow("link to a FIFO at the settings path") << "link to fifo" << true << false;
    QTest::newRow("folder with files at the settings path") << "folder" << true << false;
}

void TestSettingsOnDisk::shutdownSaveWhateverLiesAtTheLockPlace()
{
    QFETCH(QString, kind);
    QFETCH(bool, atTheSettingsPath);
    QFETCH(bool, saved);
    const QString place = settingsFilePath() + (atTheSettingsPath ? QString() : QStringLiteral(".lock"));
    const QString fifo = m_dir->path() + QStringLiteral("/fifo");
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(place).constData(), 0600), 0);
    } else if (kind == QLatin1String("link to fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, place));
    } else if (kind == QLatin1String("empty")) {
        QFile file(place);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(place + QStringLiteral("/inside")));
    }
    const QStringList before = entriesOf(configHome());
    FrmValutor = new TFrmValutor;
    FrmValutor->show();
    QVERIFY(QTest::qWaitForWindowExposed(FrmValutor));
    m_boxes.take();
    FrmValutor->close();

    const QList<MessageRecord> boxes = m_boxes.take();
    if (saved) {
        QVERIFY(boxes.isEmpty());
        QVERIFY2(bytesOf(settingsFilePath()).startsWith("[Window]\nTop="), bytesOf(settingsFilePath()).constData());
        QCOMPARE(entriesOf(configHome()), QStringList({"valutor.ini", "valutor.ini.lock"}));
    } else {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].lines, kCloseAfterDriveError);
        QCOMPARE(entriesOf(configHome()), before);
    }
}

// A tiny drive of its own, filled so that one page stays free. Needs the
// right to mount (CI runs as root); elsewhere the test is skipped.
bool TestSettingsOnDisk::mountTinyDrive()
{
    // In a mount namespace of the test's own where possible, so that a
    // test killed half-way leaves no mount behind.
    static const bool ownNamespace = unshare(CLONE_NEWNS) == 0
                                     && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    Q_UNUSED(ownNamespace);
    if (mount("tmpfs", QFile::encodeName(configHome()).constData(), "tmpfs", 0, "size=64k,mode=0700") != 0) {
        qInfo("cannot mount a tmpfs here: %s", std::strerror(errno));
        return false;
    }
    m_mounted = true;
    return true;
}

void TestSettingsOnDisk::fullDriveNeverCutsTheFile_data()
{
    QTest::addColumn<bool>("linkSave"); // else the converter window's shutdown save
    QTest::newRow("Change Link save") << true;
    QTest::newRow("shutdown save") << false;
}

void TestSettingsOnDisk::fullDriveNeverCutsTheFile()
{
    QFETCH(bool, linkSave);
    if (!mountTinyDrive())
        QSKIP("mounting a tmpfs is not permitted here");

    // More than one page, so a rewrite needs more room than is left.
    const QByteArray before = "; " + QByteArray(5000, '-') + "\n[Rate]\nLast=2.5\n[Web]\nLink=https://rates.example.org/\n";
    {
        QFile file(settingsFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), before.size());
    }
    FrmValutor = new TFrmValutor;
    QCOMPARE(m_boxes.take().size(), 1);

    // Fill the drive page by page, then free exactly one page.
    const long page = sysconf(_SC_PAGESIZE);
    int fillers = 0;
    for (;; ++fillers) {
        QFile filler(configHome() + QStringLiteral("/filler%1").arg(fillers));
        if (!filler.open(QIODevice::WriteOnly) || filler.write(QByteArray(page, 'f')) != page || !filler.flush()) {
            filler.close();
            filler.remove();
            break;
        }
    }
    QVERIFY(fillers > 0);
    QVERIFY(QFile::remove(configHome() + QStringLiteral("/filler%1").arg(fillers - 1)));
    const QStringList entries = entriesOf(configHome());

    if (linkSave) {
        frmLink = new TfrmLink(FrmValutor);
        FrmValutor->attachDialog(frmLink);
        frmLink->show();
        QLineEdit *field = frmLink->findChild<QLineEdit *>(QStringLiteral("txtLinkInput"));
        QVERIFY(field);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("https://rates.example.org/new"));
        QWidget *save = frmLink->findChild<QWidget *>(QStringLiteral("btnSave"));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    } else {
        FrmValutor->show();
        FrmValutor->close();
    }

    const QList<MessageRecord> boxes = m_boxes.take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, MessageKind::Error);
    QCOMPARE(boxes[0].lines, linkSave ? kReturnAfterDriveError : kCloseAfterDriveError);
    if (linkSave)
        QVERIFY(frmLink->isVisible());
    QCOMPARE(bytesOf(settingsFilePath()), before);
    QCOMPARE(entriesOf(configHome()), entries); // no temporary file left behind
}

QTEST_MAIN(TestSettingsOnDisk)
#include "tst_settingsOnDisk.moc"
