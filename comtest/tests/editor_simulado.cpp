// A stand-in for the editor's automation server: it serves the editor's class under the
// editor's program identifier with the editor's forty members, answers them as the editor
// answers, and writes each call it receives, with its arguments' kinds, as one line of
// $XDG_DATA_HOME/llamadas.txt, so that the tests see what the client sent. Started by the bus.

#include "automation/editor.h"
#include "com/class_registry.h"
#include "com/local_server.h"
#include "oleaut/convert.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <map>

namespace {

using oleaut::Variant;

QString Texto(const Variant& v) {
    switch (v.vt()) {
        case oleaut::VT_I2:
            return QString::number(v.i2()) + QStringLiteral(":i2");
        case oleaut::VT_I4:
            return QString::number(v.i4()) + QStringLiteral(":i4");
        case oleaut::VT_BSTR: {
            QString t = v.bstr();
            t.replace(QLatin1Char('\r'), QLatin1String("\\r"))
                .replace(QLatin1Char('\n'), QLatin1String("\\n"));
            return QLatin1Char('\'') + t + QLatin1Char('\'');
        }
        case oleaut::VT_DISPATCH:
            return v.dispatch() ? QStringLiteral("objeto") : QStringLiteral("nada");
        case oleaut::VT_EMPTY:
            return QStringLiteral("vacío");
        default:
            return QStringLiteral("vt%1:").arg(v.vt()) + oleaut::toBstr(v);
    }
}

void Anotar(const QString& linea) {
    QFile f(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/llamadas.txt"));
    if (f.open(QIODevice::Append)) f.write(linea.toUtf8() + '\n');
}

class CDocumentoSimulado : public oleaut::IDispatch {
public:
    ~CDocumentoSimulado() override {
        Anotar(QStringLiteral("Liberado"));
        // The editor closes the document of a released object, and says so while the release
        // is being served.
        if (m_notif) {
            try {
                oleaut::invokeByName(*m_notif, QStringLiteral("AlCerrarDocumento"),
                                     oleaut::DISPATCH_METHOD);
            } catch (const oleaut::AutomationError& e) {
                Anotar(QStringLiteral("Falló AlCerrarDocumento: ") + e.description());
            }
        }
    }

    oleaut::DISPID GetIDsOfNames(const QString& nombre) override {
        const com::MemberInfo* m = com::findMember(automation::kMiembrosDocumento, nombre);
        return m ? m->id : oleaut::DISPID_UNKNOWN;
    }

    Variant Invoke(oleaut::DISPID id, WORD flags, const std::vector<Variant>& args) override {
        const com::MemberInfo* m = com::findMember(automation::kMiembrosDocumento, id);
        if (!m) throw oleaut::AutomationError(oleaut::DISP_E_MEMBERNOTFOUND);
        const QString nombre = QString::fromLatin1(m->name.data(), m->name.size());
        QStringList textos;
        for (const Variant& a : args) textos << Texto(a);
        const bool bPoner = flags & oleaut::DISPATCH_PROPERTYPUT;
        if (m->kind == com::MemberKind::Property)
            Anotar(nombre + (bPoner ? QLatin1Char('=') + textos.join(',') : QStringLiteral("?")));
        else
            Anotar(nombre + QLatin1Char('(') + textos.join(',') + QLatin1Char(')'));
        if (m_bCerrado)
            throw oleaut::AutomationError(oleaut::E_FAIL, QStringLiteral("QNEditor"),
                                          QStringLiteral("El documento ya se cerró"));
        if (m->kind == com::MemberKind::Property) {
            if (bPoner) {
                Poner(nombre, args.at(0));
                return {};
            }
            return m_propiedades.count(nombre) ? m_propiedades[nombre] : Variant(std::int32_t(0));
        }
        return Metodo(nombre, args);
    }

private:
    void Poner(const QString& nombre, const Variant& valor) {
        if (nombre == QLatin1String("Interlineado")) {
            const int n = oleaut::toI4(valor);
            m_propiedades[nombre] = Variant(std::int16_t(n < 390 ? 0 : n < 481 ? 390 : 481));
        } else if (nombre == QLatin1String("Alineamiento")) {
            const int n = oleaut::toI4(valor);
            m_propiedades[nombre] = Variant(std::int32_t(n >= 0 && n <= 3 ? n : 0));
        } else {
            m_propiedades[nombre] = valor;
        }
    }

    void Guardado(const QString& ruta) {
        if (m_notif)
            oleaut::invokeByName(*m_notif, QStringLiteral("AlGuardarDocumento"),
                                 oleaut::DISPATCH_METHOD, {ruta, std::int32_t(2)});
    }

    Variant Metodo(const QString& nombre, const std::vector<Variant>& args) {
        const auto es = [&](const char* n) { return nombre == QLatin1String(n); };
        if (es("ActivarNotificacion")) {
            m_notif = args.at(0).vt() == oleaut::VT_DISPATCH ? args.at(0).dispatch() : nullptr;
        } else if (es("InsertarTexto")) {
            m_texto += oleaut::toBstr(args.at(0));
        } else if (es("Buscar")) {
            return Variant(std::int16_t(m_texto.contains(oleaut::toBstr(args.at(0))) ? 0 : 1));
        } else if (es("ElaborarDocumento")) {
            Guardado(oleaut::toBstr(args.at(1)));
            return Variant(std::int16_t(0));
        } else if (es("GuardarComo") || es("GuardarComoRTF") || es("ImprimirDocumento")) {
            Guardado(oleaut::toBstr(args.at(0)));
        } else if (es("CerrarDocumento")) {
            // The close runs after the call has returned, as a posted command.
            std::weak_ptr<oleaut::IDispatch> yo = weak_from_this();
            QTimer::singleShot(0, [yo] {
                if (auto p = yo.lock()) static_cast<CDocumentoSimulado&>(*p).Cerrar();
            });
        } else if (es("RevisarDocumento") || es("RevisarMachote") || es("ElaborarMachote") ||
                   es("MostrarEditor")) {
            return Variant(std::int16_t(1));
        }
        const com::MemberInfo* m = com::findMember(automation::kMiembrosDocumento, nombre);
        switch (m->result) {
            case com::VarKind::Short:
                return Variant(std::int16_t(0));
            case com::VarKind::Long:
                return Variant(std::int32_t(0));
            case com::VarKind::String:
                return Variant(QString());
            default:
                return {};
        }
    }

    void Cerrar() {
        m_bCerrado = true;
        oleaut::DispatchPtr notif = std::move(m_notif);
        if (notif)
            oleaut::invokeByName(*notif, QStringLiteral("AlCerrarDocumento"),
                                 oleaut::DISPATCH_METHOD);
    }

    std::map<QString, Variant> m_propiedades;
    QString m_texto;
    oleaut::DispatchPtr m_notif;
    bool m_bCerrado = false;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    com::LocalServer server(
        QDBusConnection::sessionBus(),
        {QString::fromLatin1(automation::kProgIdDocumento), automation::kMiembrosDocumento,
         [] { return std::make_shared<CDocumentoSimulado>(); }});
    if (!server.requestName() || !server.start()) return 1;
    // The test's private bus started this process: it goes when the bus goes.
    QTimer vigilancia;
    QObject::connect(&vigilancia, &QTimer::timeout, &app, [&app] {
        if (!QDBusConnection::sessionBus().isConnected()) app.quit();
    });
    vigilancia.start(200);
    return app.exec();
}
