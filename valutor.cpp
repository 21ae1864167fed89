#include <QApplication>

#include "windows/formValutor.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FrmValutor = new TFrmValutor;
    FrmValutor->show();
    return app.exec();
}
