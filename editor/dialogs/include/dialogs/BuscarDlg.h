#pragma once
// "Buscar" and "Reemplazar": modeless dialogs of one view that search its editing control, ask
// before going round the end of the document and say when all of it has been searched. Closing
// only hides them; they live as long as their view.

#include "base/windows_types.h"
#include "ter/types.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// Directions of the search (the combo's item data).
inline constexpr int kBuscarAdelante = 0;
inline constexpr int kBuscarAtras = 1;
inline constexpr int kBuscarTodo = 2;

class CBuscarDlg : public QDialog {
public:
    // The view's text insertion (a text and whether to repaint).
    using InsertarTexto = std::function<BOOL(const QString&, BOOL)>;

    explicit CBuscarDlg(QWidget* parent = nullptr) : CBuscarDlg(parent, false) {}
    // Made on the view, centred over it, searching its control.
    BOOL Crear(QWidget* pVista, ter::HWND hTe, InsertarTexto insertar = {});
    // The caret becomes the start and end of the search; `bSeleccionar` selects the text to find
    // and gives it the focus.
    virtual void Reiniciar(BOOL bSeleccionar);
    virtual void OnBuscarSiguiente();
    void OnCancelar();

    QLineEdit* m_edTexto;
    QComboBox* m_cmbDireccion;
    QCheckBox* m_chkMayusculas;
    QCheckBox* m_chkPalabras;
    QPushButton* m_btnBuscarSiguiente;
    QPushButton* m_btnCerrar;

    long m_nInicio = -1;
    BOOL m_bDioLaVuelta = FALSE;
    ter::HWND m_hTe = nullptr;

protected:
    CBuscarDlg(QWidget* parent, bool bReemplazar);
    UINT Opciones(bool bConDireccion) const;
    // The hit at p was selected.
    virtual void Encontrado(long) {}
    void reject() override { OnCancelar(); }

    InsertarTexto m_insertar;
    long m_nPosicion = 0;  // where the next search starts: the caret after the last hit

private:
    BOOL Buscar(int nDireccion, UINT nOpciones);
};

class CReemplazarDlg : public CBuscarDlg {
public:
    explicit CReemplazarDlg(QWidget* parent = nullptr);
    void Reiniciar(BOOL bSeleccionar) override;
    void OnBuscarSiguiente() override;
    void OnReemplazar();
    void OnReemplazarTodo();

    QLineEdit* m_edReemplazo;
    QPushButton* m_btnReemplazar;
    QPushButton* m_btnReemplazarTodo;
    long m_nEncontrado = -1;
    BOOL m_bSeleccionado = FALSE;

protected:
    void Encontrado(long nPosicion) override;

private:
    void Insertar(const QString& strTexto, BOOL bRepintar);
};
