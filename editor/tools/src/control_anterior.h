#pragma once
// The thin wrapper through which the legacy reader drives its rich-text controls: properties
// got and put and methods called by dispatch identifier.

#include "legacyctl/richtext.h"
#include "oleaut/convert.h"

#include <vector>

namespace anterior {

inline void Poner(legacyctl::RichTextControl& c, oleaut::DISPID id, oleaut::Variant valor) {
    c.Invoke(id, oleaut::DISPATCH_PROPERTYPUT, {std::move(valor)});
}
inline void PonerI4(legacyctl::RichTextControl& c, oleaut::DISPID id, int valor) {
    Poner(c, id, std::int32_t(valor));
}
inline oleaut::Variant LeerPropiedad(legacyctl::RichTextControl& c, oleaut::DISPID id) {
    return c.Invoke(id, oleaut::DISPATCH_PROPERTYGET, {});
}
inline int LeerI4(legacyctl::RichTextControl& c, oleaut::DISPID id) {
    return oleaut::toI4(LeerPropiedad(c, id));
}
inline int Llamar(legacyctl::RichTextControl& c, oleaut::DISPID id,
                  std::vector<oleaut::Variant> args = {}) {
    return oleaut::toI4(c.Invoke(id, oleaut::DISPATCH_METHOD, args));
}
inline void Seleccionar(legacyctl::RichTextControl& c, int nInicio, int nLargo) {
    PonerI4(c, legacyctl::DISPID_SelMode, 0);
    PonerI4(c, legacyctl::DISPID_SelStart, nInicio);
    PonerI4(c, legacyctl::DISPID_SelLength, nLargo);
}

}  // namespace anterior
