#pragma once
// The base of the prompt and choice dialogs: each opens at the shared position and stores its
// own when it goes, however it was closed. Sizes are given in dialog units of the editor's
// dialog font, as the dialog templates give them.

#include "framework/dialog.h"

#include <QRect>

class QSizeGrip;

namespace dialogos {

// A rectangle of dialog units in pixels (base units 6 x 13 of an 8-point sans-serif font).
QRect RectDialogo(int x, int y, int ancho, int alto);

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
