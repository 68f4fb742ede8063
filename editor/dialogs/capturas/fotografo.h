#pragma once
// The photographer of the dialog pictures for docs/screenshots: it answers each dialog by
// showing it, letting the program type into it, taking its picture and cancelling it.

#include "framework/interaction.h"

#include <QApplication>
#include <QDialog>

#include <cstdio>
#include <functional>

// Shows each dialog, lets `rellenar` type into it, takes its picture and cancels it.
class CFotografo : public framework::Responder {
public:
    CFotografo() : m_pAnterior(framework::InteractionService::setResponder(this)) {}
    ~CFotografo() override { framework::InteractionService::setResponder(m_pAnterior); }
    int messageBox(const framework::MessageBoxRequest&) override { return framework::IDOK; }
    int modalDialog(QDialog& dialogo) override {
        dialogo.show();
        if (m_rellenar) m_rellenar(dialogo);
        QApplication::processEvents();
        const bool hecho = dialogo.grab().save(m_strRuta);
        std::printf("%s %s\n", hecho ? "escrita" : "NO ESCRITA", qPrintable(m_strRuta));
        m_bTodas = m_bTodas && hecho;
        dialogo.hide();
        return framework::IDCANCEL;
    }
    void Siguiente(const QString& ruta, std::function<void(QDialog&)> rellenar) {
        m_strRuta = ruta;
        m_rellenar = std::move(rellenar);
    }
    bool m_bTodas = true;

private:
    framework::Responder* m_pAnterior;
    QString m_strRuta;
    std::function<void(QDialog&)> m_rellenar;
};
