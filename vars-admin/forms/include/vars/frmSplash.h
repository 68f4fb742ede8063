#pragma once
// The splash window: the product name and the version over a picture, shown modally while the
// main window loads. It closes at a key press, a click on its frame, or when its timer fires
// one second after it was shown.

#include "forms/form.h"

class QFrame;
class QLabel;
class QTimer;

class frmSplash : public forms::Form {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* owner = nullptr);

    QFrame* Frame1;
    QLabel* lblProductName;
    QLabel* lblVersion;
    QTimer* Reloj;

protected:
    void Form_Load() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cerrar();
};
