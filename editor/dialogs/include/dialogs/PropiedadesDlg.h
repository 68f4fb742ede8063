#pragma once
// The document's title, author, organisation and comments, with its file's three dates. The
// caller fills the members, sets the caption and copies the four texts back on OK.

#include "framework/dialog.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class CPropiedadesDlg : public framework::CDialog {
    Q_OBJECT
public:
    enum { IDD = 147 };
    explicit CPropiedadesDlg(QWidget* pParent = nullptr);

    BOOL OnInitDialog() override;

    QString m_strAutor;
    QString m_strComentarios;
    QString m_strOrganizacion;
    QString m_strTitulo;
    QString m_strCreado;
    QString m_strModificado;
    QString m_strUltimoAcceso;
    QString m_strCaption;  // replaces the dialog's own caption when not empty

    QLineEdit* m_editTitulo;            // 1009
    QLineEdit* m_editAutor;             // 1020
    QLineEdit* m_editOrganizacion;      // 1021
    QPlainTextEdit* m_editComentarios;  // 1022
    QLabel* m_lblCreado;                // 1088
    QLabel* m_lblModificado;            // 1089
    QLabel* m_lblUltimoAcceso;          // 1090

protected:
    void DoDataExchange(framework::CDataExchange* pDX) override;
};
