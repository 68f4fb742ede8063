#include "controles_dialogo.h"

#include "base/cp1252.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

void AgregarAceptarCancelar(QDialog* pDialogo, QBoxLayout* pLayout) {
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, pDialogo);
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    QObject::connect(botones, &QDialogButtonBox::accepted, pDialogo, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, pDialogo, &QDialog::reject);
    pLayout->addWidget(botones);
}

QLineEdit* AgregarContrasena(QDialog* pDialogo, QBoxLayout* pLayout, const QString& strEtiqueta) {
    auto* edit = new QLineEdit(pDialogo);
    edit->setObjectName(QStringLiteral("1009"));
    edit->setEchoMode(QLineEdit::Password);
    edit->setMinimumWidth(260);
    auto* etiqueta = new QLabel(strEtiqueta, pDialogo);
    etiqueta->setBuddy(edit);
    pLayout->addWidget(etiqueta);
    pLayout->addWidget(edit);
    return edit;
}

QListWidgetItem* AgregarOrdenado(QListWidget* pLista, const QString& strTexto) {
    int nFila = pLista->count();
    while (nFila > 0 && cp1252::compareNoCase(pLista->item(nFila - 1)->text(), strTexto) > 0)
        --nFila;
    auto* pItem = new QListWidgetItem(strTexto);
    pLista->insertItem(nFila, pItem);
    return pItem;
}

void OrdenTabulacion(std::initializer_list<QWidget*> controles) {
    QWidget* anterior = nullptr;
    for (QWidget* control : controles) {
        if (anterior) QWidget::setTabOrder(anterior, control);
        anterior = control;
    }
}

void EnfocarAlAbrir(QWidget* control) {
    control->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
}
