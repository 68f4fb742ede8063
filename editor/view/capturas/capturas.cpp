// Pictures of the editor view as its users see it, for docs/screenshots: a letter in page layout
// and in normal view inside the main window, and the view's context menu.

#include "frame/ChildFrm.h"
#include "frame/MainFrm.h"
#include "framework/document.h"
#include "framework/interaction.h"
#include "resources/recursos.h"
#include "view/QNEditorView.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPixmap>

#include <cstdio>

namespace {

const char* const kCarta =
    "San José, 12 de marzo de 2026\r\r"
    "Señora\rMaría Fernández Solís\rPresente\r\r"
    "Estimada señora:\r\r"
    "Por este medio le comunicamos que su solicitud número 2026-0457 ha sido aprobada. "
    "El monto autorizado es de ciento veinticinco mil colones exactos, que se depositarán "
    "en la cuenta indicada en un plazo de tres días hábiles.\r\r"
    "Atentamente,\r\rDepartamento de Crédito";

bool Guardar(QWidget& ventana, const QString& strRuta) {
    QApplication::processEvents();
    const bool bHecho = ventana.grab().save(strRuta);
    std::printf("%s %s\n", bHecho ? "escrita" : "NO ESCRITA", qPrintable(strRuta));
    return bHecho;
}

// Answers the pop-up menus by taking their picture; the menu closes without a choice.
class CFotografoMenus : public framework::Responder {
public:
    explicit CFotografoMenus(QString strRuta)
        : m_strRuta(std::move(strRuta)),
          m_pAnterior(framework::InteractionService::setResponder(this)) {}
    ~CFotografoMenus() override { framework::InteractionService::setResponder(m_pAnterior); }
    int messageBox(const framework::MessageBoxRequest&) override { return framework::IDOK; }
    int modalDialog(QDialog&) override { return framework::IDCANCEL; }
    QAction* popupMenu(QMenu& menu, const QPoint& pt) override {
        menu.popup(pt);
        m_bHecho = Guardar(menu, m_strRuta);
        menu.close();
        return nullptr;
    }
    bool m_bHecho = false;

private:
    QString m_strRuta;
    framework::Responder* m_pAnterior;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString strCarpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "docs/screenshots";
    QDir().mkpath(strCarpeta);
    RegistrarRecursos();

    CMainFrame marco;
    if (!marco.LoadFrame(IDR_MAINFRAME)) return 1;
    marco.resize(1000, 760);
    framework::CDocument documento;
    documento.SetTitle(QStringLiteral("Carta de aprobación"));
    auto* pVista = new CQNEditorView;
    documento.AddView(pVista);
    auto* pHijo = new CChildFrame;
    if (!pHijo->Create(&marco, &documento, pVista)) return 1;
    marco.show();
    pHijo->ActivateFrame();

    ter::HWND hTe = pVista->GetTe();
    ter::TerEditHeaderFooter(hTe, TRUE, FALSE);
    pVista->InsertarTexto(QString::fromUtf8("Institución Financiera Nacional"), FALSE);
    ter::TerRunCommand(hTe, ter::ID_EDIT_HDR_FTR);
    pVista->InsertarTexto(QString::fromUtf8(kCarta), FALSE);
    pVista->OnInitialUpdate();
    if (!pVista->ComandoTeMarcado(ter::ID_PAGE_MODE)) pVista->EjecutarComandoTe(ter::ID_PAGE_MODE);
    ter::SetTerCursorPos(hTe, 4, 7, TRUE);
    marco.GetStatusBar()->OnUpdateCmdUI(&marco);

    bool bBien = Guardar(marco, strCarpeta + "/vista_diseno_impresion.png");
    pVista->OnVistaNormal();
    marco.GetStatusBar()->OnUpdateCmdUI(&marco);
    bBien = Guardar(marco, strCarpeta + "/vista_normal.png") && bBien;

    // The view's own context menu, as a right click shows it, is pictured on its way out.
    CFotografoMenus fotografo(strCarpeta + "/vista_menu_contextual.png");
    ter::TerSelectRange(hTe, 4, 0, 4, 8, TRUE);
    pVista->MostrarMenuContextual(QPoint(200, 200));
    bBien = fotografo.m_bHecho && bBien;
    return bBien ? 0 : 1;
}
