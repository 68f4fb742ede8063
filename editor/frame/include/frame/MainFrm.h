#pragma once
// The editor's main window: a multi-document frame with five toolbars at the top (three combos
// and five drop-down buttons on them, and a shortcut button whose command the user chooses),
// and the status bar of eight panes. It keeps the drop-down buttons' current choices for the
// view's formatting commands.

#include "frame/Barras.h"
#include "framework/frame.h"

#include <QFont>

#include <array>
#include <functional>

class CComboFuentes;
class CMenuBitmap;
class CMenuColor;
class CMenuVinetas;
class QComboBox;

class CMainFrame : public framework::CMDIFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(framework::CREATESTRUCT& cs) override;
    int OnCreate() override;
    // Catches the drop-down popups' choices (3800..3899 from a menu or button); the same
    // identifiers from an accelerator go on to the normal routing.
    BOOL OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    void OnUpdateCmdUI() override;

    // Selects the zoom entry whose percentage is `porcentaje`; no such entry, no change.
    void SeleccionarZoom(int porcentaje);
    // Review bar as stored, table bar hidden unless stored shown, header and footer bar hidden.
    void MostrarBarrasIniciales();
    void PonerAccesoDirecto(UINT id, BOOL guardar);
    void CargarAccesoDirecto();
    // Redraws the pictures of the buttons that show the current choices.
    void ActualizarBitmapRadidar();
    // The zoom entry selected at creation, for a screen `ancho` pixels wide.
    static int ZoomInicial(int ancho);

    // Popup n of the drop-down menu 127: 0 line spacing, 1 the view's context menu, 2 open,
    // 3 new.
    QMenu* GetMenuDesplegable(int n) const;
    CBarraHerramientas* GetBarra(int n) const { return m_wndBarras[static_cast<size_t>(n)]; }
    QComboBox* GetComboZoom() const { return m_wndZoom; }
    QComboBox* GetComboTamano() const { return m_wndTamano; }
    CComboFuentes* GetComboFuentes() const { return m_wndFuentes; }
    CMenuColor* GetMenuColorTexto() const { return m_menuColorTexto; }
    CMenuColor* GetMenuResaltar() const { return m_menuResaltar; }
    CMenuVinetas* GetMenuVinetas() const { return m_menuVinetas; }
    CMenuBitmap* GetMenuBordes() const { return m_menuBordes; }
    UINT AccesoDirecto() const;

    // The drop-down buttons' current choices, read by the view's formatting commands.
    COLORREF m_crColorTexto;
    COLORREF m_crResaltar;
    int m_nVineta = 0;
    int m_nBorde = 4;

    CBarraEstado* m_wndStatusBar = nullptr;

    // How a view of the editor takes the system's window colour as its background; the view
    // layer sets it.
    static std::function<void(framework::CView*)> s_fnColoresSistema;

    // The window class the start-up registers and the single-instance check looks for; the
    // application's creation hook sets it.
    static QString s_strClaseVentana;

    enum Barra { kEstandar, kRadidar, kRevision, kTabla, kEncabezado, kNumBarras };

protected:
    QMenu* createPopupMenu() override;
    void changeEvent(QEvent* event) override;

private:
    BOOL CrearBarras();
    void PrepararDesplegables();
    void CrearCombos();
    QComboBox* ReemplazarBoton(CBarraHerramientas* barra, int boton, QComboBox* combo, int ancho);
    void PonerMenuBoton(CBarraHerramientas* barra, UINT id, QMenu* menu);
    void ElegirColor(COLORREF& color, int indice, UINT comando);
    void AlternarBarra(Barra barra, bool guardar);
    void OnSysColorChange();
    void Cascada();
    void ListarVentanas(QMenu* menu);
    QMenu* CrearMenuRecurso(UINT id, int popup);

    std::array<CBarraHerramientas*, kNumBarras> m_wndBarras{};
    QComboBox* m_wndZoom = nullptr;
    CComboFuentes* m_wndFuentes = nullptr;
    QComboBox* m_wndTamano = nullptr;
    QFont m_fuenteCombos;
    CMenuVinetas* m_menuVinetas = nullptr;
    CMenuColor* m_menuColorTexto = nullptr;
    CMenuColor* m_menuResaltar = nullptr;
    CMenuBitmap* m_menuBordes = nullptr;
    std::array<QMenu*, 4> m_menuDesplegable{};
};
