#pragma once
// The popups of the formatting bar's drop-down buttons: colour swatches, bullet glyphs and
// border pictures. Each item shows its picture; its data is the colour index, the bullet style
// or the border glyph, and choosing it sends its command to the frame.

#include "base/windows_types.h"

#include <QMenu>
#include <QPixmap>

class QPainter;

constexpr int kColoresMenu = 8;
// Entry n of the colour table; an index outside 0..7 gives entry 0.
COLORREF GetColorMenu(int n);
// Bullet glyph `estilo` (0..6) with its top left corner at (x, y).
void DibujarVineta(QPainter& dc, int x, int y, int estilo);

class CMenuBoton : public QMenu {
public:
    explicit CMenuBoton(QWidget* parent = nullptr) : QMenu(parent) {}
    // Appends an item with command `id` and item data `indice`, drawn by the class.
    void AgregarColor(UINT id, int indice);
    // A plain text item ("&Más...").
    void AgregarTexto(UINT id, const QString& texto);
    // The command an item sends.
    static UINT Comando(const QAction* accion);

protected:
    virtual QPixmap DibujarElemento(int indice) const = 0;
    void showEvent(QShowEvent* event) override;
};

class CMenuColor : public CMenuBoton {
public:
    using CMenuBoton::CMenuBoton;

protected:
    QPixmap DibujarElemento(int indice) const override;
};

class CMenuVinetas : public CMenuBoton {
public:
    using CMenuBoton::CMenuBoton;

protected:
    QPixmap DibujarElemento(int indice) const override;
};

class CMenuBitmap : public CMenuBoton {
public:
    using CMenuBoton::CMenuBoton;
    // Picture n of the border strip at (x, y).
    static void DibujarImagen(QPainter& dc, int x, int y, int n);

protected:
    QPixmap DibujarElemento(int indice) const override;
};
