#include "vars/dlgPruebaformato.h"

#include "vars/modGeneral.h"

#include "automation/radidar.h"
#include "com/creation.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kLargoRadidar = 100;

}  // namespace

QString AplicarRadidar(const QString& strValor, const QString& strRadidar) {
    const auto objeto = com::CoCreateInstance<automation::_ToString>(automation::CLSID_ToString,
                                                                     automation::IID__ToString);
    return objeto->Convertir(strValor, strRadidar);
}

dlgPruebaformato::dlgPruebaformato(QWidget* owner)
    : forms::Form(owner),
      tbValor(new forms::TextBox(this)),
      tbRadidar(new forms::TextBox(this)),
      tbResultado(new forms::TextBox(this)),
      OKButton(new QPushButton(QStringLiteral("Aplicar"), this)),
      CancelButton(new QPushButton(QStringLiteral("Terminar"), this)) {
    setWindowTitle(QStringLiteral("Prueba de Radidars"));
    tbRadidar->SetMaxLength(kLargoRadidar);
    tbResultado->setReadOnly(true);
    SetDefaultButton(OKButton);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Valor:"), this), 0, 0);
    grid->addWidget(tbValor, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Radidar"), this), 2, 0);
    grid->addWidget(tbRadidar, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Resultado"), this), 4, 0);
    grid->addWidget(tbResultado, 5, 0);
    grid->addWidget(OKButton, 1, 1);
    grid->addWidget(CancelButton, 3, 1);
    grid->setColumnStretch(0, 1);
    resize(480, 200);
    connect(OKButton, &QPushButton::clicked, this, &dlgPruebaformato::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &dlgPruebaformato::CancelButton_Click);
}

void dlgPruebaformato::OKButton_Click() {
    try {
        tbResultado->SetText(AplicarRadidar(tbValor->Text(), tbRadidar->Text()));
    } catch (...) {
        // The result keeps what it showed; the cause (a weekday of no date, a library that is
        // not installed) is in the report's details.
        MostrarError(QStringLiteral("No se pudo aplicar el Radidar"));
    }
}

void dlgPruebaformato::CancelButton_Click() {
    m_bCancelo = false;
    Hide();
}
