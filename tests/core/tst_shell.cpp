#include "core/shell.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void applicationDataFolder_data();
    void applicationDataFolder();
    void applicationDataFolderIsNeverCreated();
    void homeFromTheUserDatabaseWithoutHome();
};

// XDG_CONFIG_HOME as the XDG rules take it: an absolute path, else
// ~/.config. A path that is not valid UTF-8 would be decoded with
// replacement characters and name another folder, so it is ignored too.
void TestShell::applicationDataFolder_data()
{
    QTest::addColumn<QByteArray>("configHome"); // "(unset)": not set at all
    QTest::addColumn<QString>("expected");      // below the home folder

    QTest::newRow("absolute, trailing separator dropped") << QByteArray("/conf/") << "(absolute)/conf/valutor";
    QTest::newRow("unset") << QByteArray("(unset)") << "/.config/valutor";
    QTest::newRow("empty") << QByteArray("") << "/.config/valutor";
    QTest::newRow("relative is ignored") << QByteArray("relative/conf") << "/.config/valutor";
    // Qt's own path functions treat a leading colon as absolute, so this row fails if the lookup
    // relies on them alone.
    QTest::newRow("Qt resource path is not absolute") << QByteArray(":/conf") << "/.config/valutor";
    // A lone 0xE9 opens a multi-byte UTF-8 sequence that never continues; the next row spells the
    // same letter correctly as 0xC3 0xA9.
    QTest::newRow("not valid UTF-8 is ignored") << QByteArray("/caf\xe9") << "/.config/valutor";
    QTest::newRow("valid UTF-8 is kept") << QByteArray("/caf\xc3\xa9") << "(absolute)/caf\u00e9/valutor";
}

void TestShell::applicationDataFolder()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, expected);
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    // Unset and empty are separate cases, hence the marker. Values with a leading slash are moved
    // below the temporary home: "/conf/" becomes home + "/conf/". The others are passed unchanged,
    // as a prefix would make them absolute.
    if (configHome == "(unset)")
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome.startsWith('/') ? QFile::encodeName(home.path()) + configHome : configHome);

    const QString folder = getSpecialFolderPath(shell::CSIDL_APPDATA);
    // sliced(10) drops the ten characters of "(absolute)", so "(absolute)/conf/valutor" is
    // compared as home + "/conf/valutor".
    if (expected.startsWith(QLatin1String("(absolute)")))
        QCOMPARE(folder, home.path() + expected.sliced(10));
    else
        QCOMPARE(folder, home.path() + expected);
    // A failed QCOMPARE returns before this line, so each folder test sets or unsets the variable
    // itself before its lookup.
    qunsetenv("XDG_CONFIG_HOME");
}

// The lookup never creates the folder, and other folders are unknown.
void TestShell::applicationDataFolderIsNeverCreated()
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(getSpecialFolderPath(shell::CSIDL_APPDATA), home.path() + QStringLiteral("/.config/valutor"));
    // The home starts out empty, so a missing parent shows that neither .config nor valutor was
    // made.
    QVERIFY(!QFileInfo::exists(home.path() + QStringLiteral("/.config")));
    QCOMPARE(getSpecialFolderPath(5), QString());
}

// A session without HOME (a service, "env -i") still finds the user's
// folder, through the user database.
void TestShell::homeFromTheUserDatabaseWithoutHome()
{
    const passwd *entry = getpwuid(getuid());
    if (!entry || !entry->pw_dir || !*entry->pw_dir)
        QSKIP("this user has no home folder in the user database");
    const QString home = QString::fromLocal8Bit(entry->pw_dir);
    const QByteArray savedHome = qgetenv("HOME");
    auto restore = qScopeGuard([&savedHome] { qputenv("HOME", savedHome); });
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(getSpecialFolderPath(shell::CSIDL_APPDATA), home + QStringLiteral("/.config/valutor"));
}

// Needs no display, as only a core application is created. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestShell)
#include "tst_shell.moc"
