#pragma once
// The buttons at the foot of the editor's dialogs.

#include "framework/dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>

// "Aceptar" (the default) and "Cancelar", or the dialog's own texts, wired to OnOK and OnCancel.
inline QDialogButtonBox* BotonesDialogo(framework::CDialog* d,
                                        const QString& aceptar = QStringLiteral("Aceptar"),
                                        const QString& cancelar = QStringLiteral("Cancelar")) {
    auto* caja = new QDialogButtonBox(d);
    caja->addButton(aceptar, QDialogButtonBox::AcceptRole)->setDefault(true);
    caja->addButton(cancelar, QDialogButtonBox::RejectRole);
    QObject::connect(caja, &QDialogButtonBox::accepted, d, [d] { d->OnOK(); });
    QObject::connect(caja, &QDialogButtonBox::rejected, d, [d] { d->OnCancel(); });
    return caja;
}
