// Pictures of the editor's windows for the documentation: the main window with a document,
// each drop-down popup of the bars, the "Nuevo" dialog and the Options dialog. Runs the
// program's own start-up on the offscreen platform and writes PNG files into the folder given.

#include "app/ajustes.h"
#include "app/idioma.h"
#include "dialogs/NuevoDlg.h"
#include "dialogs/OpcionesDlg.h"
#include "dialogs/SugerenciaDlg.h"
#include "editor/ClasesEditor.h"
#include "frame/MainFrm.h"
#include "frame/MenusBoton.h"
#include "framework/app.h"
#include "framework/cmdtarget.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace {

QString g_carpeta;

void guardar(QWidget* w, const char* nombre) {
    QApplication::processEvents();
    if (framework::CWinApp* app = framework::AfxGetApp()) app->RunIdle();
    w->grab().save(QDir(g_carpeta).filePath(QString::fromLatin1(nombre) + ".png"));
}

void capturarMenu(QMenu* menu, const char* nombre) {
    if (!menu) return;
    menu->popup(QPoint(0, 0));
    guardar(menu, nombre);
    menu->hide();
}

template <typename Dialogo>
void capturarDialogo(const char* nombre) {
    Dialogo dialogo;
    dialogo.OnInitDialog();
    dialogo.show();
    dialogo.adjustSize();
    guardar(&dialogo, nombre);
}

class CAppCapturas : public CQNEditorApp {
public:
    CAppCapturas() : CQNEditorApp(ClasesDelEditor()) {}

private:
    QStringList Parametros() override { return {QStringLiteral("/nologo")}; }
};

void capturar(CAppCapturas& app) {
    auto* marco = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
    if (!marco) return;
    marco->showNormal();
    marco->setGeometry(0, 0, 1280, 800);
    guardar(marco, "ventana-principal");
    capturarMenu(marco->GetMenuColorTexto(), "menu-color-texto");
    capturarMenu(marco->GetMenuResaltar(), "menu-resaltar");
    capturarMenu(marco->GetMenuVinetas(), "menu-vinetas");
    capturarMenu(marco->GetMenuBordes(), "menu-bordes");
    capturarMenu(marco->GetMenuDesplegable(0), "menu-espaciado");
    capturarMenu(marco->GetMenuDesplegable(2), "menu-abrir");
    capturarMenu(marco->GetMenuDesplegable(3), "menu-nuevo");
    for (int i = 0; QMenu* popup = marco->GetMenuPopup(i); ++i)
        capturarMenu(popup, qPrintable(QStringLiteral("menu-barra-%1").arg(i)));
    capturarDialogo<CNuevoDlg>("dialogo-nuevo");
    capturarDialogo<COpcionesDlg>("dialogo-opciones");
    capturarDialogo<CSugerenciaDlg>("dialogo-sugerencia");
    {
        CAboutDlg acerca(QStringLiteral("14.0"));
        acerca.show();
        acerca.adjustSize();
        guardar(&acerca, "dialogo-acerca");
    }
    // Qt's own dialogs speak Spanish too.
    QFileDialog abrir(nullptr, QStringLiteral("Abrir"));
    abrir.setOption(QFileDialog::DontUseNativeDialog);
    abrir.setNameFilters({QStringLiteral("Documentos RTF (*.rtf)")});
    abrir.setDirectory(QDir::homePath());
    abrir.show();
    abrir.resize(640, 400);
    guardar(&abrir, "dialogo-abrir");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QNEditor"));
    QApplication::setOrganizationName(QStringLiteral("TALVEN"));
    g_carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(g_carpeta);
    InstalarIdioma();
    // The tip of the day would open over the pictures.
    CAjustes::EscribirTexto(QStringLiteral("Configuración"), QStringLiteral("Mostrar Sugerencias"),
                            kValorNo);
    CAppCapturas app;
    if (!app.InitInstance()) return 1;
    capturar(app);
    app.ExitInstance();
    return 0;
}
