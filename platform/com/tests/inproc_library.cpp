// The test in-process server: one class, Eco, declared in the module and exported with the four
// entry points.

#include "com/dispatch_table.h"
#include "com/inproc_server.h"
#include "inproc_objects.h"

namespace {

com::InprocModule& modulo();

class CEco : public com::Dispatch<CEco, comtest::IEco> {
public:
    static const com::DispatchTable<CEco>& dispatchTable() {
        static const com::DispatchTable<CEco> table(
            comtest::kMiembrosEco,
            {
                com::method<comtest::kMiembrosEco, "Repetir", &CEco::Repetir>(),
                com::method<comtest::kMiembrosEco, "Objetos", &CEco::Objetos>(),
            });
        return table;
    }
    QString Repetir(const QString& texto, std::int16_t veces) override {
        return texto.repeated(std::max<std::int16_t>(veces, 0));
    }
    std::int32_t Objetos() { return modulo().liveObjects(); }
};

com::InprocModule& modulo() {
    static com::InprocModule m(comtest::kBibliotecaEco, {com::coclass<CEco>(comtest::CLSID_Eco)});
    return m;
}

}  // namespace

COM_INPROC_SERVER_EXPORTS(modulo)
