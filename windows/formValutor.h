#pragma once

#include <QMainWindow>

#include "core/conversion.h"

namespace Ui {
class TFrmValutor;
}

class TFrmValutor : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFrmValutor(QWidget *parent = nullptr);
    ~TFrmValutor() override;

    // The converter state, set by the start-up load.
    const ConverterState &converterState() const { return m_state; }

private:
    Ui::TFrmValutor *ui;
    ConverterState m_state;
};

extern TFrmValutor *FrmValutor;
