#pragma once
// The photographer of the dialogs' pictures: it answers the interaction service in place of the
// user, shows each dialog, lets the program work it, saves its picture and cancels it.

#include "framework/interaction.h"

#include <QApplication>
#include <QDialog>

#include <cstdio>
#include <functional>

// Shows each dialog, lets `rellenar` work it, takes its picture and cancels it.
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
