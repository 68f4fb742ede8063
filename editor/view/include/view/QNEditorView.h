#pragma once
// The editor's view: one document shown in an editing control. The view's window is a control
// window of the class "Ter16Class", created inside the view and filling it; the control draws and
// edits, the view sets it up, moves the document's content in and out of it, answers its
// notifications, prints through it and offers the helpers that the commands, the template engine
// and the automation members share.

#include "base/windows_types.h"
#include "framework/cmdtarget.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "templates/lista_variables.h"
#include "ter/ter.h"
#include "tools/medidas.h"
#include "view/estado_texto.h"

#include <QBasicTimer>
#include <QHash>
#include <QPoint>
#include <QString>

#include <functional>

class CBuscarDlg;
class CDocumentoVista;
class CMainFrame;
class CReemplazarDlg;
class QPainter;
class QPrinter;

namespace framework {
class CArchive;
}

// Timers of the view window.
inline constexpr UINT kTimerTeclaR = 0x100;
inline constexpr UINT kTimerAutoGuardar = 0x101;
inline constexpr int kPeriodoAutoGuardar = 60000;  // ms

// Content moves between the archive and the control in chunks of this size.
inline constexpr DWORD kTamanoBloqueContenido = 16384;

// The virtual-key codes the view looks at.
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_R = 0x52;

class CQNEditorView : public framework::CView {
public:
    CQNEditorView();
    ~CQNEditorView() override;
    CQNEditorView(const CQNEditorView&) = delete;
    CQNEditorView& operator=(const CQNEditorView&) = delete;

    // The document as the view sees it; null when the view shows some other kind of document.
    CDocumentoVista* GetDocumento() const;
    // The view's control window; null only when its creation failed.
    ter::HWND GetTe() const { return m_hTe; }

    // ---- Operations the view adds, in this order.
    // The control's own style bits for the view window.
    virtual DWORD EstiloTe() const;
    // Leaves the control with an empty document.
    virtual void NuevoContenido();
    // A whole file in one of the control's formats (ter::SAVE_RTF, ter::SAVE_DOCX): no length
    // before it, no scrambling; when loading, the content is the rest of the archive's file.
    virtual void SerializarRadidar(framework::CArchive& ar, int nFormato);
    // Reads `nLongitud` bytes (unscrambled when `bCodificado`) and loads them into the control.
    // A file that ends early is logged and raises CArchiveException::endOfFile.
    virtual void LeerContenido(framework::CArchive& ar, DWORD nLongitud, BOOL bCodificado);
    // Writes the block that ObtenerContenido took (scrambled when `bCodificado`), then frees it
    // and clears the control's modified flag. A write error passes on to the caller.
    virtual void EscribirContenido(framework::CArchive& ar, BOOL bCodificado);
    // Follows an activated hyperlink; TRUE when it was followed.
    virtual BOOL SeguirHipervinculo(const QString& strDestino, const QString& strTexto);
    // The control's notifications (ter::TER_LINK_ACTIVATED, ter::TER_MOUSE); the result goes
    // back to the control.
    virtual ter::LRESULT OnNotificacionTe(UINT message, ter::WPARAM wParam, ter::LPARAM lParam);

    // ---- Framework operations.
    // Makes the window a control: its class and style.
    virtual BOOL PreCreateWindow(framework::CREATESTRUCT& cs);
    // Sets the control's options and binds it to the view: 0, or -1 when creation failed.
    virtual int OnCreate();
    // The native body: its length as a 32-bit value, then the scrambled RTF.
    virtual void Serialize(framework::CArchive& ar);
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, framework::CView* pActivateView,
                        framework::CView* pDeactiveView) override;
    BOOL OnPreparePrinting(framework::CPrintInfo* pInfo) override;
    void OnBeginPrinting(QPainter* pDC, framework::CPrintInfo* pInfo) override;
    void OnEndPrinting(QPainter* pDC, framework::CPrintInfo* pInfo) override;
    void OnPrepareDC(QPainter* pDC, framework::CPrintInfo* pInfo) override;
    void OnPrint(QPainter* pDC, framework::CPrintInfo* pInfo) override;
    // The control class's own window procedure, kept once for every view.
    static ter::TerWindowProcType GetSuperWndProcAddr();
    // A timer tick of the view window (kTimerAutoGuardar, kTimerTeclaR or the control's own).
    void OnTimer(UINT nIDEvent);
    // A key pressed in the control; it goes on to the control afterwards.
    void OnKeyDown(UINT nChar, Qt::KeyboardModifiers modificadores);
    // The control's edit-change notification: the document is modified.
    void OnCambioTexto();

    // ---- Helpers on the view's control.
    BOOL ComandoTeHabilitado(int nComando) const;
    BOOL ComandoTeMarcado(int nComando) const;
    // Runs a control command through the control's own window procedure, when it is enabled.
    void EjecutarComandoTe(int nComando);
    ter::LRESULT LlamarProcedimientoTe(UINT message, ter::WPARAM wParam, ter::LPARAM lParam);
    // Inserts a text at the caret: a lone CR becomes CR LF. An empty text inserts nothing and
    // succeeds.
    BOOL InsertarTexto(const QString& strTexto, BOOL bRepintar);
    // Deletes the selection; no selection counts as success.
    BOOL BorrarSeleccion(BOOL bRepintar);
    // Brings a hidden view forward (its frames maximized, the main window on top) and gives the
    // document its metadata title. Always TRUE.
    BOOL ActivarVentana();
    // Takes the whole document in the selected transfer format into m_hContenido; its length.
    DWORD ObtenerContenido();
    // Scales a picture down to the printable width and height of the page; one that fits stays.
    void AjustarImagenAPagina(int nImagen);
    // Selects the word around the caret. FALSE, selecting nothing, when the caret is not on a
    // word character, or stands at the word's start and `bAlInicio` is FALSE.
    BOOL SeleccionarPalabra(BOOL bRepintar, BOOL bAlInicio);
    // The Windows-1252 byte at an absolute position (-1: the caret's); 0 when there is none.
    // The caret is left where it was.
    BYTE CaracterEn(long nPosicion);
    // Loads the autocorrection entries into the control when "Autocorregir" is on.
    void CargarAutocorreccion();
    // Shows the context menu at a point in the control's client coordinates.
    void MostrarMenuContextual(QPoint ptCliente);
    // Leaves the page layout for the normal view and keeps the choice in "Vista".
    void OnVistaNormal();

    // ---- Settings applied to every open view.
    // Spell checking while typing switched on or off (the control's command toggles it).
    void AplicarOrtografia(BOOL bActivar);
    // The system's window colour as the page background, without repaint.
    void AplicarColoresSistema();
    // The printer chosen in the printer setup: its paper and orientation where they changed,
    // then the printer itself.
    void PonerImpresora(const QPrinter& impresora, BOOL bCambioPapel, BOOL bCambioOrientacion);

    // ---- Editing commands.
    // Pastes the clipboard: a picture (fitted to the page) when it holds one and no text,
    // otherwise the control's own paste. A single selected character is kept beside the paste.
    void OnPegar();
    // Selects the whole body; the page header and footer stay out.
    void OnSeleccionarTodo();
    void OnIrA();
    void OnConfigurarPagina();
    // Prints on the current printer without the print dialog.
    void OnImprimir();
    // Switches the editing of the page header and footer on or off, with the main window's
    // header and footer bar. The template engine leaves their editing through it.
    void OnEncabezadoPie();
    // The zoom box of the main window chose a percentage.
    void OnZoom();
    void OnCambiarMayusculasMinusculas();
    void OnOrtografia();
    void OnAtajoCtrlAltT();
    // The rule "editable": enabled unless the document is read-only.
    void OnUpdateEdicion(framework::CCmdUI* pCmdUI);
    BOOL EsSoloLectura() const;

    // ---- Table commands.
    void OnTabla();
    void OnColumnasDerecha();
    void OnFilasParteInferior();
    void OnConvertirTextoEnTabla();
    // The caret is in a table: the control's command 701 is enabled.
    BOOL EnTabla() const;

    // ---- Character and paragraph formatting commands.
    // Switches a character style (a control command) on the selection, or on the word around
    // the caret when nothing is selected; the caret stays where it was.
    void AplicarEstilo(int nComandoTe);
    void OnParrafo();
    void OnVinetas();
    void OnUpdateVinetas(framework::CCmdUI* pCmdUI);
    void OnBordes();
    void OnResaltar();
    void OnColorTexto();
    // The font-name box of the main window: its update while the focus is in this view, text
    // typed in it, a choice in its list and the box losing the focus, which applies the font.
    void OnUpdateFuentes(framework::CCmdUI* pCmdUI);
    void OnFuentesCambio();
    void OnFuentes();
    void OnFuentesEnter();
    // The font-size box of the main window.
    void OnUpdateTamanoFuente(framework::CCmdUI* pCmdUI);
    void OnTamanoFuente();
    // Connects the main window's three boxes to the active view's commands, once per window.
    static void ConectarCombos(CMainFrame* pMarco);
    // ---- Insert, view and hyperlink commands.
    void OnImagen();
    void OnNotaPie();
    void OnMarcador();
    void OnSimbolo();
    void OnHipervinculo();
    // Runs the footnote view and then the endnote view of the control.
    void OnNotasPie();
    // Goes to the page layout and keeps the choice in "Vista".
    void OnVistaDisenoImpresion();
    // The window is shown or hidden: shown, it starts the live spelling check when the
    // settings ask for it.
    void OnShowWindow(BOOL bShow, UINT nStatus);

    // ---- PDF and HTML export; the document itself is left as it was.
    void OnDocumentoPdf();
    void OnDocumentoHtml();
    // Writes the document as HTML to `strRuta`; FALSE when the control cannot write its HTML. A
    // target that cannot be written raises framework::CFileException, the old file intact.
    BOOL GuardarComoHtml(const QString& strRuta);

    // ---- Review of tracked changes.
    void OnResaltarCambios();
    void OnBuscarSiguiente();
    void OnBuscarAnterior();
    void OnAceptarCambio();
    void OnRechazarCambio();
    void OnAceptarTodos();
    void OnRechazarTodos();
    // ---- Find and replace, calculator, synonyms, autocomplete list.
    void RegistrarComandosHerramientas();
    void OnBuscar();
    void OnReemplazar();
    void OnCalculadora();
    void OnSinonimos();
    void OnAutocompletar();

    // ---- Status-bar panes.
    void OnUpdateIndicadorSobrescribir(framework::CCmdUI* pCmdUI);
    void OnUpdateIndicadorPagina(framework::CCmdUI* pCmdUI);
    void OnUpdateIndicadorLinCol(framework::CCmdUI* pCmdUI);

    // ---- Members.
    CListaVariables m_listaVariables;
    BOOL m_bImprimirSinDialogo = FALSE;
    int m_nTicksTimer = 0;
    ter::HGLOBAL m_hContenido = nullptr;
    DWORD m_nLongContenido = 0;
    BOOL m_bSobrescribir = FALSE;
    // The find and find-and-replace dialogs, made on first use and hidden when closed.
    CBuscarDlg* m_dlgBuscar = nullptr;
    CReemplazarDlg* m_dlgReemplazar = nullptr;
    // Answers given to prompts during an elaboration, keyed by the prompt's text.
    QHash<QString, QString> m_mapRespuestas;

protected:
    // The screen width that chooses the "Zoom" and "Vista" defaults; tests give their own.
    virtual int AnchoPantalla() const;
    // The host procedure the control calls: finds the view by the control's user data and hands
    // it the notification; the edit-change notification goes to OnCambioTexto.
    static ter::LRESULT NotificacionTeProc(ter::HWND hwnd, UINT message, ter::WPARAM wParam,
                                           ter::LPARAM lParam);

    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The command maps of each concern, filled by the constructor.
    void RegistrarComandosInsertar();
    void RegistrarComandosVista();
    void RegistrarHipervinculos();
    void RegistrarExportar();
    void RegistrarComandosRevision();
    // Opens the document behind a link in the editor; FALSE when the file is not there.
    BOOL AbrirEnEditor(const QString& strDestino);
    // Hands a link's target to the program associated with it, or to the web browser.
    BOOL AbrirConPrograma(const QString& strDestino);

    void Crear();
    void DobleClic(QPoint pt);
    void EnviarTecla(int nTeclaQt, const QString& strTexto);
    CMainFrame* MarcoPrincipal() const;
    void RegistrarComandosEdicion();
    void RegistrarComandosTabla();
    void RegistrarComandosFormato();
    // Maps a command that runs control command `nComandoTe`, with its update handler.
    enum class ReglaTe { Habilitado, Marcado, EditableYHabilitado };
    void MapComandoTe(UINT nID, int nComandoTe, ReglaTe regla);
    // Maps a command whose update handler is the rule "editable".
    void MapEditable(UINT nID, std::function<void()> handler);
    void MapEnTabla(UINT nID, std::function<void()> handler);
    void InsertarTrasCelda(BOOL bColumna);
    DWORD TomarContenidoParaEscribir();
    void PonerTextoTe(int nNumeroTe, UINT nCadena);
    void PonerTextosTe();
    void AjustarImpresora();
    void QuitarProteccion();
    void PrepararEncabezadoPie();
    void ComprobarFirma();
    void LiberarContenido();

    ter::HWND m_hTe = nullptr;
    QBasicTimer m_timerAutoGuardar;
    BOOL m_bModosIniciales = FALSE;  // the first display switched the control's modes on
};
