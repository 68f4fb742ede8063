#pragma once
// The base of the prompt and choice dialogs: each opens at the shared position and stores its
// own when it goes, however it was closed. Sizes are given in dialog units of the editor's
// dialog font, as the dialog templates give them.

#include "framework/dialog.h"

#include <QRect>

class QSizeGrip;

namespace dialogos {

// A rectangle of dialog units in pixels, for the application's font.
QRect RectDialogo(int x, int y, int ancho, int alto);
// A measure in pixels of the font the dialogs were drawn for, in pixels of the application's
// font: the layouts' margins and least sizes grow with the font as the controls do.
int PixelesX(int pixeles);
int PixelesY(int pixeles);

// A read-only text without border drawn on the dialog's own background, as a label is.
void FondoDeDialogo(QWidget& campo);

class CDialogoPosicionado : public framework::CDialog {
public:
    // `ancho` x `alto` in dialog units: the client size of the dialog's template.
    CDialogoPosicionado(QWidget* parent, const QString& titulo, int ancho, int alto);
    ~CDialogoPosicionado() override;

    BOOL OnInitDialog() override;

protected:
    // For resizable dialogs, at the end of their initialisation: the opening size becomes the
    // smallest one, and a grip in the bottom-right corner.
    void HacerRedimensionable();
    // The grip follows the bottom-right corner; the dialogs call it from their layout.
    void ColocarAgarradera();
    QSizeGrip* m_pAgarradera = nullptr;

private:
    bool m_bPosicionRestaurada = false;
};

}  // namespace dialogos
