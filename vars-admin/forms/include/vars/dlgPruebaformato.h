#pragma once
// The format test, "Prueba de Radidars": a pattern applied to a typed value by the formatting
// library, reached through the class registry as the editor reaches it, so that the result is
// the text a document will show. The owner fills tbRadidar and, when m_bCancelo is false
// ("Terminar"), takes the pattern back.

#include "forms/controls.h"
#include "forms/form.h"

class QPushButton;

class dlgPruebaformato : public forms::Form {
    Q_OBJECT
public:
    explicit dlgPruebaformato(QWidget* owner = nullptr);

    bool m_bCancelo = true;

    forms::TextBox* tbValor;
    forms::TextBox* tbRadidar;
    forms::TextBox* tbResultado;
    QPushButton* OKButton;
    QPushButton* CancelButton;

protected:
    void Form_Load() override { m_bCancelo = true; }

private:
    void OKButton_Click();
    void CancelButton_Click();
};

// `Convertir` of the formatting library's `ToString`, created by its class and interface for
// this one call. Throws the library's automation error.
QString AplicarRadidar(const QString& strValor, const QString& strRadidar);
