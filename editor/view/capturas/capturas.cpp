// Pictures of the editor view as its users see it, for docs/screenshots: a letter in page layout
// and in normal view inside the main window, the view's context menu, the paragraph, page set-up
// and text-to-table dialogs, and a table made from tabbed text.

#include "frame/ChildFrm.h"
#include "frame/MainFrm.h"
#include "framework/cmdtarget.h"
#include "framework/document.h"
#include "framework/interaction.h"
#include "resources/recursos.h"
#include "view/QNEditorView.h"

#include <QApplication>
#include <QDialog>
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

// Answers the dialogs by taking their picture; each closes as cancelled, or, when asked, as OK.
class CFotografoDialogos : public framework::Responder {
public:
    CFotografoDialogos() : m_pAnterior(framework::InteractionService::setResponder(this)) {}
    ~CFotografoDialogos() override { framework::InteractionService::setResponder(m_pAnterior); }
    int messageBox(const framework::MessageBoxRequest&) override { return framework::IDOK; }
    int modalDialog(QDialog& dialogo) override {
        dialogo.show();
        m_bHecho = Guardar(dialogo, m_strRuta) && m_bHecho;
        dialogo.hide();
        if (!m_bAceptar) return framework::IDCANCEL;
        dialogo.accept();
        return dialogo.result();
    }
    QString m_strRuta;
    bool m_bAceptar = false;
    bool m_bHecho = true;

private:
    framework::Responder* m_pAnterior;
};

const char* const kLista =
    "Artículo\tCantidad\tPrecio\rPapel carta\t10\t2 500,00\rSobres\t50\t1 250,00\r"
    "Tóner\t2\t48 000,00\r";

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

    CFotografoDialogos dialogos;
    const auto comando = [pVista](UINT nID) {
        pVista->OnCmdMsg(nID, framework::CN_COMMAND, nullptr);
    };
    dialogos.m_strRuta = strCarpeta + "/dialogo_parrafo.png";
    comando(32781);
    dialogos.m_strRuta = strCarpeta + "/dialogo_configurar_pagina.png";
    comando(57605);
    ter::TerMoveToBoundary(hTe, 0, ter::BOUNDARY_END, FALSE);
    pVista->InsertarTexto(QStringLiteral("\r\r"), FALSE);
    const long nInicio = ter::GetTerCursorAbsPos(hTe);
    pVista->InsertarTexto(QString::fromUtf8(kLista), FALSE);
    ter::TerSelectRange(hTe, nInicio, ter::kAbsoluteColumn, ter::GetTerCursorAbsPos(hTe),
                        ter::kAbsoluteColumn, TRUE);
    dialogos.m_strRuta = strCarpeta + "/dialogo_texto_a_tabla.png";
    dialogos.m_bAceptar = true;
    comando(32858);
    ter::TerDeselect(hTe, TRUE);
    ter::TerRevealCursor(hTe);
    bBien = dialogos.m_bHecho && Guardar(marco, strCarpeta + "/vista_tabla.png") && bBien;
    return bBien ? 0 : 1;
}
