#pragma once
// "Insertar hipervínculo": a link's display text and its target, edited on one of three pages
// that three picture buttons choose: a file or web page (a quoted path or an address), a place
// in this document ("#" and a bookmark name, "#_top" its start) or a mail address with an
// optional subject ("mailto:..."). The mail page remembers the last five addresses used.

#include "framework/dialog.h"
#include "ter/types.h"

#include <QPixmap>
#include <QStackedWidget>
#include <QStringList>

class CHipervinculoDlg;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;

// The pages' common base; the dialog gives each its back pointer when it opens.
class CHipervinculoPage : public QWidget {
public:
    // The page's own set-up, once, when the sheet takes it.
    virtual void OnInitPage() {}
    // Shows the dialog's current target on the page.
    virtual void Mostrar() {}
    // OK pressed on this page; FALSE keeps the dialog open.
    virtual BOOL Aceptar() { return TRUE; }

    CHipervinculoDlg* m_pDlg = nullptr;
};

// A property sheet without its tabs: the dialog's buttons choose the page.
class CHipervinculoSheet : public QStackedWidget {
public:
    explicit CHipervinculoSheet(QWidget* parent);
    void AddPage(CHipervinculoPage* pPagina);
    void SetActivePage(CHipervinculoPage* pPagina);
    CHipervinculoPage* GetActivePage() const;
};

class CHipervinculoWebPage : public CHipervinculoPage {
public:
    CHipervinculoWebPage();
    void OnInitPage() override;
    void Mostrar() override;
    void OnCambioDireccion();
    void OnArchivo();
    void OnElegir(QListWidgetItem* pItem);

    QListWidget* m_wndLista;  // sorted; item data: index into m_direcciones
    QLineEdit* m_edDireccion;
    QPushButton* m_btnArchivo;
    QString m_strDireccion;
    QStringList m_direcciones;
    int m_nLongAnterior = 0;
    BOOL m_bReaccionar = TRUE;
};

class CHipervinculoCorreoPage : public CHipervinculoPage {
public:
    static constexpr int kMaxRecientes = 5;

    CHipervinculoCorreoPage();
    void OnInitPage() override;
    void Mostrar() override;
    BOOL Aceptar() override;
    void OnCambioDireccion();
    void OnCambioAsunto();
    // Shows a mail target: its address, and its subject when it has one.
    void MostrarDestino(const QString& strDestino);

    QListWidget* m_wndLista;  // not sorted: most recent first
    QLineEdit* m_edAsunto;
    QLineEdit* m_edDireccion;
    QString m_strAsunto;
    QString m_strDireccion;
    BOOL m_bReaccionar = TRUE;
    int m_nLongAnterior = 0;

private:
    void ActualizarDestino(BOOL bPonerTexto);
};

class CHipervinculoLugarPage : public CHipervinculoPage {
public:
    CHipervinculoLugarPage();
    void OnInitPage() override;
    void Mostrar() override;
    BOOL Aceptar() override;
    void OnSeleccion();

    QTreeWidget* m_wndArbol;
    BOOL m_bReaccionar = TRUE;
    BOOL m_bHayInicio = FALSE;  // a bookmark "_top" exists
};

class CHipervinculoDlg : public framework::CDialog {
public:
    explicit CHipervinculoDlg(QWidget* parent = nullptr);
    ~CHipervinculoDlg() override;

    BOOL OnInitDialog() override;
    // Takes the text only when the active page accepts.
    void OnOK() override;
    // Called by the pages: the target, the text edit when `bPonerTexto`, and OK enabled exactly
    // while the target is not empty.
    void EstablecerDireccion(const QString& strTexto, const QString& strDestino, BOOL bPonerTexto);
    void OnWeb();
    void OnCorreo();
    void OnLugar();

    QPushButton* m_btnAceptar;
    QLineEdit* m_edTexto;
    QString m_strTexto;
    ter::HWND m_hWndTer = nullptr;
    QString m_strDestino;
    CHipervinculoWebPage m_paginaWeb;
    CHipervinculoCorreoPage m_paginaCorreo;
    CHipervinculoLugarPage m_paginaLugar;
    CHipervinculoSheet* m_pHoja = nullptr;
    QPushButton* m_btnWeb;
    QPushButton* m_btnCorreo;
    QPushButton* m_btnLugar;

private:
    void Activar(QPushButton* pBoton, CHipervinculoPage* pPagina);
};
