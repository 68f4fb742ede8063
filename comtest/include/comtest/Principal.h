#pragma once
// The one window of the automation test client: its buttons drive an editor document object
// member by member, by the editor's fixed dispatch identifiers, and its list shows the save and
// close notifications that the editor sends back.

#include "oleaut/dispatch.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QDBusServiceWatcher;
class QLabel;
class QPushButton;

namespace forms {
class ComboBox;
class ListBox;
class TextBox;
}  // namespace forms

// Sets the application's title and version, which boxes and the window show.
void IniciarAplicacion();

class Principal : public QWidget {
    Q_OBJECT
public:
    explicit Principal(QWidget* parent = nullptr);
    ~Principal() override;

    // The notifications, as the editor calls them on the object handed to it with
    // ActivarNotificacion. `nObjeto` says which creation of this window the object was handed
    // for: only the close of the document held now releases it.
    void AlGuardarDocumento(const QString& strArchivo, std::int16_t nPaginas);
    void AlCerrarDocumento(int nObjeto);

    // The one editor document object of the window; empty at start.
    oleaut::DispatchPtr m_objEditor;

    forms::TextBox* txtConexion;
    forms::TextBox* txtMachote;
    forms::TextBox* txtDocumento;
    forms::TextBox* txtVariable;
    forms::TextBox* txtValor;
    forms::TextBox* txtFolioInicial;
    forms::TextBox* txtBmp;
    forms::TextBox* txtTexto;
    QCheckBox* chkSoloLectura;
    QCheckBox* chkHacieDelante;
    QCheckBox* chkSensibleMayusculas;
    QCheckBox* chkPalabraCompleta;
    QCheckBox* chkMostrarDlg;
    forms::ComboBox* cbAlineamiento;
    forms::ComboBox* cbInterlineado;
    forms::ListBox* lbNotif;
    QLabel* lblVersion;

    QPushButton* cmdCrearDoc;
    QPushButton* cmdMostrarDoc;
    QPushButton* cmdCerrarDoc;
    QPushButton* cmdImprimir;
    QPushButton* cmdInicioLin;
    QPushButton* cmdIrAFinLin;
    QPushButton* cmdIrAInicioDoc;
    QPushButton* cmdIrAFinDoc;
    QPushButton* cmdInsertarBitmap;
    QPushButton* cmdInsertarTabla;
    QPushButton* cmdObtenerAlin;
    QPushButton* cmdObtenerInterlin;
    QPushButton* cmdGuardarComo;
    QPushButton* cmdGuardarComoRTF;
    QPushButton* cmdGuardarComoHTML;
    QPushButton* cmdRevisarDocumento;
    QPushButton* cmdImprimirDocumento;
    QPushButton* cmdRevisarMachote;
    QPushButton* cmdElaborarMachote;
    QPushButton* cmdImprimirMachote;
    QPushButton* cmdElaborarDocumento;
    QPushButton* cmdElaborarARTF;
    QPushButton* cmdEncabezado;
    QPushButton* cmdInsertarFirma;
    QPushButton* cmdRemover;
    QPushButton* cmdBuscar;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void CrearControles();
    void Conectar(QPushButton* boton, void (Principal::*accion)());
    // Runs a button's calls; a failure stops them and is reported to the user.
    void Ejecutar(void (Principal::*accion)());

    // The calls of the buttons.
    void cmdCrearDoc_Click();
    void cmdMostrarDoc_Click();
    void cmdCerrarDoc_Click();
    void cmdImprimir_Click();
    void cmdInicioLin_Click();
    void cmdIrAFinLin_Click();
    void cmdIrAInicioDoc_Click();
    void cmdIrAFinDoc_Click();
    void cmdInsertarBitmap_Click();
    void cmdInsertarTabla_Click();
    void cbAlineamiento_Click();
    void cmdObtenerAlin_Click();
    void cbInterlineado_Click();
    void cmdObtenerInterlin_Click();
    void cmdGuardarComo_Click();
    void cmdGuardarComoRTF_Click();
    void cmdGuardarComoHTML_Click();
    void cmdRevisarDocumento_Click();
    void cmdImprimirDocumento_Click();
    void cmdRevisarMachote_Click();
    void cmdElaborarMachote_Click();
    void cmdImprimirMachote_Click();
    void cmdElaborarDocumento_Click();
    void cmdElaborarARTF_Click();
    void cmdEncabezado_Click();
    void cmdInsertarFirma_Click();
    void cmdRemover_Click();
    void cmdBuscar_Click();

    // True when an object is held; otherwise shows `strMensaje` and the button calls nothing.
    bool HayDocumento(const QString& strMensaje);
    bool HayDocumento();
    bool HayDocumentoParaGuardar();
    // Releases the object held and creates a new one; with `bConectar` also hands it the
    // connection text and this window's notifications.
    void NuevoObjeto(bool bConectar);
    oleaut::DispatchPtr Notificacion();
    void ElaborarDocumento(const QString& strDocumento);
    // Lets the window's messages flow until the document held has closed.
    void EsperarCierre();
    void Encabezado();

    oleaut::Variant Llamar(oleaut::DISPID id, const std::vector<oleaut::Variant>& args = {});
    oleaut::Variant Leer(oleaut::DISPID id);
    void Poner(oleaut::DISPID id, const oleaut::Variant& valor);
    std::int16_t Casilla(const QCheckBox* casilla) const;
    std::int32_t FolioInicial() const;

    int m_nObjeto = 0;  // the creation the object held comes from
    bool m_bEditorTerminado = false;
    bool m_bCerrando = false;
    QDBusServiceWatcher* m_pVigilante;
};

// The document path made to end in "rtf": the text up to and including its first ".", then
// "rtf" (a path without "." gives just "rtf").
QString RutaRTF(const QString& strDocumento);
