#pragma once
// "Sección Condicional": the question of a new conditional section and its options. On IDOK the
// caller reads m_strPregunta (trimmed) and m_lstOpciones: two or more trimmed options in the
// list's alphabetical order.

#include "framework/dialog.h"

#include <QStringList>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

class CCondicionalDlg : public framework::CDialog {
public:
    static constexpr int kMaxPregunta = 300;
    static constexpr int kMaxOpcion = 100;

    explicit CCondicionalDlg(QWidget* parent = nullptr);

    void OnAgregar();
    void OnBorrar();
    void OnOK() override;

    QLineEdit* m_edOpcion;          // 1016
    QPlainTextEdit* m_edPregunta;   // 1012
    QListWidget* m_lstOpcionesDlg;  // 1013
    QString m_strPregunta;
    QString m_strOpcion;
    QStringList m_lstOpciones;

protected:
    void DoDataExchange(framework::CDataExchange* pDX) override;
};
