#pragma once

#include "changedialog.h"

namespace Ui {
class TfrmLink;
}

// The Change Link dialog: stores a new on-line rates link for the next start.
// The running link never changes here.
class TfrmLink : public ChangeDialog
{
    Q_OBJECT

public:
    explicit TfrmLink(QWidget *parent = nullptr);
    ~TfrmLink() override;

private:
    void FormShow() override;
    bool entryModified() const override;
    void storeEntry(Settings &settings) override;

    Ui::TfrmLink *ui;
};
