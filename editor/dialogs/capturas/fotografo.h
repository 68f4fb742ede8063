#pragma once
// The responder of the picture tools: shows each dialog, lets `rellenar` fill it as a user
// would, takes its picture and cancels it.

#include "framework/interaction.h"

#include <QApplication>
#include <QDialog>

#include <cstdio>
#include <functional>

// Shows a window, takes its picture into `ruta` and hides it again; whether it was written.
inline bool Fotografiar(QWidget& ventana, const QString& ruta) {
    ventana.show();
    QApplication::processEvents();
    const bool hecho = ventana.grab().save(ruta);
    std::printf("%s %s\n", hecho ? "escrita" : "NO ESCRITA", qPrintable(ruta));
    ventana.hide();
    return hecho;
}

class CFotografo : public framework::Responder {
public:
    CFotografo() : m_pAnterior(framework::InteractionService::setResponder(this)) {}
    ~CFotografo() override { framework::InteractionService::setResponder(m_pAnterior); }
    CFotografo(const CFotografo&) = delete;
    CFotografo& operator=(const CFotografo&) = delete;
    int messageBox(const framework::MessageBoxRequest&) override { return framework::IDOK; }
    int modalDialog(QDialog& dialogo) override {
        dialogo.show();
        if (m_rellenar) m_rellenar(dialogo);
        m_bTodas = Fotografiar(dialogo, m_strRuta) && m_bTodas;
        return framework::IDCANCEL;
    }
    void Siguiente(const QString& ruta, std::function<void(QDialog&)> rellenar = {}) {
        m_strRuta = ruta;
        m_rellenar = std::move(rellenar);
    }
    bool m_bTodas = true;

private:
    framework::Responder* m_pAnterior;
    QString m_strRuta;
    std::function<void(QDialog&)> m_rellenar;
};
