#include "oleaut/dispatch.h"

namespace oleaut {

Variant invokeByName(IDispatch& object, const QString& name, WORD flags,
                     const std::vector<Variant>& args) {
    const DISPID id = object.GetIDsOfNames(name);
    if (id == DISPID_UNKNOWN) throw AutomationError(DISP_E_UNKNOWNNAME);
    return object.Invoke(id, flags, args);
}

}  // namespace oleaut
