// The floor of the start-up benchmark: a bare Qt Widgets program that shows
// one message box.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, QStringLiteral("Information"), QStringLiteral("The floor"));
    return 0;
}
