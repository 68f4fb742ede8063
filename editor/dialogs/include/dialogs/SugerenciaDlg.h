#pragma once
// "Sugerencia del día": the tips of the string table in turn, and whether they show at start.

#include "framework/dialog.h"

class QCheckBox;

class CSugerenciaDlg : public framework::CDialog {
public:
    explicit CSugerenciaDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Shows the tip "Sugerencia" names (2000 when outside 2000..2999 or missing) and stores the
    // number of the one after it.
    void OnProxima();

    BOOL m_bMostrarAlIniciar = TRUE;
    QString m_strSugerencia;
    QCheckBox* m_chkMostrar;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CAboutDlg : public framework::CDialog {
public:
    explicit CAboutDlg(const QString& versionControl, QWidget* parent = nullptr);
};
