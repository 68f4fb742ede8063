// libradidar.so: the in-process server of the two classes, with the four entry points.

#include "radidar/to_double.h"
#include "radidar/to_string.h"

#include "com/inproc_server.h"

namespace {

com::InprocModule& modulo() {
    static com::InprocModule m(automation::kBibliotecaRadidar,
                               {
                                   com::coclass<CToString>(automation::CLSID_ToString),
                                   com::coclass<CToDouble>(automation::CLSID_ToDouble),
                               });
    return m;
}

}  // namespace

COM_INPROC_SERVER_EXPORTS(modulo)
