#pragma once
// "Insertar campo": the text a prompt field shows to the user. On IDOK the caller reads
// m_strTexto as typed and trims it itself.

#include "framework/dialog.h"

class QLineEdit;

class CSolicitarTextoDlg : public framework::CDialog {
public:
    explicit CSolicitarTextoDlg(QWidget* parent = nullptr);

    QLineEdit* m_edTexto;  // 1016
    QString m_strTexto;

protected:
    void DoDataExchange(framework::CDataExchange* pDX) override;
};
