#include "radidar/automation.h"

#include "radidar/to_double.h"
#include "radidar/to_string.h"

#include "oleaut/convert.h"
#include "oleaut/error.h"

#include <atomic>

namespace radidar {
namespace {

std::atomic<long> g_lngObjetos{0};

// Counts the library's live objects for unloading.
struct ContadorObjetos {
    ContadorObjetos() { ++g_lngObjetos; }
    ~ContadorObjetos() { --g_lngObjetos; }
    ContadorObjetos(const ContadorObjetos&) = delete;
    ContadorObjetos& operator=(const ContadorObjetos&) = delete;
};

// Convertir is the only member: found by name without regard to case, called as a method (a
// caller may also ask for it as a property get, as script engines do).
void verificarLlamada(oleaut::DISPID id, WORD flags, std::size_t nArgumentos,
                      std::size_t nEsperados) {
    if (id != kDispidConvertir ||
        !(flags & (oleaut::DISPATCH_METHOD | oleaut::DISPATCH_PROPERTYGET)))
        throw oleaut::AutomationError(oleaut::DISP_E_MEMBERNOTFOUND);
    if (nArgumentos != nEsperados) throw oleaut::AutomationError(oleaut::DISP_E_BADPARAMCOUNT);
}

oleaut::DISPID idDeConvertir(const QString& name) {
    return name.compare(QLatin1String("Convertir"), Qt::CaseInsensitive) == 0
               ? kDispidConvertir
               : oleaut::DISPID_UNKNOWN;
}

class CObjetoToString final : public _ToString {
public:
    oleaut::DISPID GetIDsOfNames(const QString& name) override { return idDeConvertir(name); }

    oleaut::Variant Invoke(oleaut::DISPID id, WORD flags,
                           const std::vector<oleaut::Variant>& args) override {
        verificarLlamada(id, flags, args.size(), 2);
        return oleaut::Variant(
            CToString().Convertir(oleaut::toBstr(args[0]), oleaut::toBstr(args[1])));
    }

    QString Convertir(const QString& a_strDato, const QString& a_strRadidar) override {
        return CToString().Convertir(a_strDato, a_strRadidar);
    }

private:
    ContadorObjetos m_objContador;
};

class CObjetoToDouble final : public _ToDouble {
public:
    oleaut::DISPID GetIDsOfNames(const QString& name) override { return idDeConvertir(name); }

    oleaut::Variant Invoke(oleaut::DISPID id, WORD flags,
                           const std::vector<oleaut::Variant>& args) override {
        verificarLlamada(id, flags, args.size(), 1);
        QString strDato = oleaut::toBstr(args[0]);
        return oleaut::Variant(CToDouble().Convertir(strDato));
    }

    double Convertir(QString& a_strDato) override { return CToDouble().Convertir(a_strDato); }

private:
    ContadorObjetos m_objContador;
};

}  // namespace

std::shared_ptr<_ToString> CrearToString() {
    return std::make_shared<CObjetoToString>();
}

std::shared_ptr<_ToDouble> CrearToDouble() {
    return std::make_shared<CObjetoToDouble>();
}

long ObjetosVivos() {
    return g_lngObjetos.load();
}

}  // namespace radidar
