#pragma once
// The editor's application object: start-up, shutdown, the single running instance and the
// blocking wait that keeps the windows alive.

#include "framework/app.h"
#include "framework/doctemplate.h"
#include "framework/frame.h"

#include <QString>

#include <functional>

class CQNEditorCommandLineInfo;
class QPrinter;

// What the "Nuevo" dialog chose: a document type (kind 1, 2, ...: its position in the list of
// document templates) or a template file (kind 0, with its path), and whether a document type
// is to make a template.
struct CEleccionNuevo {
    int nTipo = 1;
    QString strRuta;
    QString strTexto;
    BOOL bPlantilla = FALSE;
};

// The classes the start-up creates, given by the program: the frame, document and view layers
// sit above this one.
struct CClasesEditor {
    std::function<framework::CFrameWnd*()> marcoPrincipal;
    framework::CDocTemplate::DocumentFactory documento;
    framework::CDocTemplate::FrameFactory marcoHijo;
    framework::CDocTemplate::ViewFactory vista;
    // Shows the splash (true) or stops it (false); paints it between start-up steps.
    std::function<void(bool)> intro;
    std::function<void()> refrescarIntro;

    // The dialogs and the layers above this one that the application's commands use. A hook
    // left empty leaves out that part of its command.
    std::function<bool(CEleccionNuevo&)> nuevo;    // the "Nuevo" dialog; true on OK
    std::function<void()> opciones;                // the Options dialog
    std::function<void()> sugerencias;             // the tip of the day
    std::function<void(const QString&)> acercaDe;  // the About box, with the control's version
    // Resolves a template file into a new document (the template engine).
    std::function<BOOL(framework::CDocument*, const QString&)> resolverPlantilla;
    // Sets a new document's template flag.
    std::function<void(framework::CDocument*, bool)> ponerPlantilla;
    // Hands the printer now chosen to a view's control; the two flags say what changed.
    std::function<void(framework::CView*, QPrinter&, bool papel, bool orientacion)> impresoraVista;
    // Starts serving the automation class (the automation start's flag given); the document
    // layer's, above this one.
    std::function<void(bool bArranqueAutomatizado)> servidorAutomatizacion;
};

class CQNEditorApp : public framework::CWinApp {
public:
    explicit CQNEditorApp(CClasesEditor clases);
    ~CQNEditorApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // Handles events and idle work until `milisegundos` have passed, or the program is told
    // to quit (the quit is passed on).
    void EsperarProcesandoMensajes(DWORD milisegundos);

    // The application's own commands come before the framework's handlers of the same ones.
    BOOL OnCmdMsg(UINT nID, int nCode, framework::CCmdUI* pCmdUI) override;

    // Shell commands run one at a time: one that arrives while another runs waits its turn.
    BOOL OnDDECommand(const QString& command) override;

    // The application's File and Help commands.
    void OnArchivoNuevo();
    void OnNuevoConPlantilla();
    void OnAbrirEn(const QString& carpeta);
    void OnConfigurarImpresora();
    // The template File New uses: the first, or with new documents in RTF the first whose
    // extension ends in "RTF" (the last when none does).
    framework::CDocTemplate* PlantillaNuevo() const;
    // The template whose extension is `extension` without regard to case, the last when none is.
    framework::CDocTemplate* PlantillaDeExtension(const QString& extension) const;

    // The class-name hook of the main frame's creation.
    static void PonerClaseVentana(framework::CREATESTRUCT& cs);

    // Data of the application object.
    QString m_strDirDocs;
    QString m_strDirInicial;
    QString m_strDirAplicacion;

    static const char* const kClaseVentana;  // "TALVEN-QNEditor"
    static const char* const kNombreBus;     // "QNEditor.Documento"

protected:
    // Steps that stand on other layers; the default is what the program does. Steps whose
    // layer is not built yet do nothing here.
    virtual QStringList Parametros();  // the command line without the program's name
    virtual bool BuscarOtraInstancia(const CQNEditorCommandLineInfo& cmdInfo);  // 1
    virtual bool RegistrarClaseVentana();                                       // 2
    virtual bool IniciarOLE();                                                  // 3
    virtual bool IniciarModuloServidor();                                       // 4
    virtual void EnumerarConvertidores();                                       // 7
    virtual void IniciarOrtografia();                                           // 9
    virtual void ConectarServidorAutomatizacion();                              // 14
    virtual void RegistrarTiposDocumento();                                     // 15, 27
    virtual QString VersionControl();                                           // 17
    virtual void RegistrarServidor();                                           // 19
    virtual void CrearLectorAnterior();                                         // 20
    virtual void ActualizarRegistroAutomatizacion();                            // 22
    virtual void CargarTesauro(const QString& ruta);                            // 28
    virtual void RevocarServidor();                                             // exit
    // Runs one shell command; the queue calls it.
    virtual BOOL EjecutarComandoDDE(const QString& comando);
    // Makes the new document `doc` resolve the template file `ruta`.
    virtual BOOL ResolverPlantilla(framework::CDocument* doc, const QString& ruta);
    void UnregisterShellFileTypes() override;

    // The start-up's own steps, in the order they run.
    void ReiniciarParametros();           // 10
    void CrearPlantillas();               // 13
    void AplicarBitacora(int nBitacora);  // 16
    void RepararRegistroShell();          // 27
    // The extension check of one template: true when its extension key names its type; a key
    // that names another type is deleted with its subkeys.
    bool ComprobarExtension(framework::CDocTemplate* plantilla);
    void RepararIcono(const QString& tipo);

    // What a later start by a person gets: the main window, with an empty document when no
    // window of the user's is open (an automation start never showed one).
    void MostrarVentanaPrincipal();

    void MostrarIntro(bool mostrar);
    void RefrescarIntro();

    CClasesEditor m_clases;
    bool m_bClaseRegistrada = false;
    bool m_bArranqueAutomatizado = false;

private:
    struct CMapaComandos : framework::CCmdTarget {
        using CCmdTarget::MapCommand;
    };
    void MapearComandos();
    CMapaComandos m_comandos;
    QStringList m_colaDDE;
    bool m_bEjecutandoDDE = false;
};

CQNEditorApp* ObtenerApp();

// Whether a document window that the user sees, or may see, is open: the documents that
// automation clients make stay hidden until MostrarEditor.
bool HayVentanaDelUsuario();

// While set, the next file dialog opens in the application's initial folder (the documents
// folder in use when that is empty); confirming a file dialog clears it. Set at start.
extern bool g_bUsarDirInicial;
