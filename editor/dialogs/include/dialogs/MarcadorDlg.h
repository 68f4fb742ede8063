#pragma once
// "Marcador": lists the document's bookmarks and adds, deletes and goes to them through the
// editing control.

#include "framework/dialog.h"
#include "ter/types.h"

class QLineEdit;
class QListWidget;
class QPushButton;

class CMarcadorDlg : public framework::CDialog {
public:
    explicit CMarcadorDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;

    void OnCambioNombre();
    void OnSeleccion();
    void OnAgregar();
    void OnIrA();
    void OnEliminar();

    ter::HWND m_hWndTer = nullptr;
    int m_nIndice = -1;
    QPushButton* m_btnCancelar;
    QListWidget* m_wndLista;
    QPushButton* m_btnIrA;
    QPushButton* m_btnEliminar;
    QPushButton* m_btnAgregar;
    QLineEdit* m_edNombre;
    QString m_strNombre;
};
