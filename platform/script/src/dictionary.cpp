#include "dictionary_impl.h"
#include "errors.h"
#include "member_names.h"
#include "value.h"

#include <QHash>

namespace script {

using namespace oleaut;

namespace {

enum Member : DISPID {
    kItem = DISPID_VALUE,
    kAdd = 1,
    kCount,
    kExists,
    kItems,
    kKeys,
    kRemove,
    kRemoveAll,
    kKey,
    kCompareMode,
};

constexpr MemberName kMembers[] = {{"ITEM", kItem},
                                   {"ADD", kAdd},
                                   {"COUNT", kCount},
                                   {"EXISTS", kExists},
                                   {"ITEMS", kItems},
                                   {"KEYS", kKeys},
                                   {"REMOVE", kRemove},
                                   {"REMOVEALL", kRemoveAll},
                                   {"KEY", kKey},
                                   {"COMPAREMODE", kCompareMode},
                                   {"_NEWENUM", DISPID_NEWENUM}};

[[noreturn]] void fail(int number) {
    const HRESULT code = static_cast<HRESULT>(0x800A0000u | static_cast<unsigned>(number));
    throw AutomationError(code, QString(), description(number));
}

class Dictionary : public IDispatch {
public:
    DISPID GetIDsOfNames(const QString& name) override { return lookupMember(kMembers, name); }

    Variant Invoke(DISPID id, WORD flags, const std::vector<Variant>& args) override {
        const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
        auto need = [&args](std::size_t n) {
            if (args.size() != n) throw AutomationError(DISP_E_BADPARAMCOUNT);
        };
        switch (id) {
            case kItem:
                need(put ? 2 : 1);
                if (put) {
                    slot(args[0]) = args[1];
                    return Variant();
                }
                return slot(args[0]);  // reading a missing key adds it, holding Empty
            case kAdd:
                need(2);
                if (find(args[0]) >= 0) fail(kErrKeyExists);
                slot(args[0]) = args[1];
                return Variant();
            case kCount:
                need(0);
                return Variant(static_cast<std::int32_t>(m_entries.size()));
            case kExists:
                need(1);
                return Variant::fromBool(find(args[0]) >= 0);
            case kItems:
            case kKeys:
            case DISPID_NEWENUM: {
                need(0);
                std::vector<Variant> out;
                for (const auto& e : m_entries) out.push_back(id == kItems ? e.second : e.first);
                return Variant(SafeArray::vector(std::move(out)));
            }
            case kRemove: {
                need(1);
                const int i = find(args[0]);
                if (i < 0) fail(kErrElementNotFound);
                m_entries.erase(m_entries.begin() + i);
                reindex();
                return Variant();
            }
            case kRemoveAll:
                m_entries.clear();
                m_index.clear();
                return Variant();
            case kKey: {
                if (!put) throw AutomationError(DISP_E_MEMBERNOTFOUND);
                need(2);
                const int i = find(args[0]);
                if (i < 0) fail(kErrElementNotFound);
                if (find(args[1]) >= 0) fail(kErrKeyExists);
                m_entries[i].first = args[1];
                reindex();
                return Variant();
            }
            case kCompareMode:
                if (!put) return Variant(static_cast<std::int32_t>(m_textCompare ? 1 : 0));
                need(1);
                if (!m_entries.empty()) fail(kErrInvalidCall);
                m_textCompare = toLong(args[0]) == 1;
                return Variant();
            default:
                throw AutomationError(DISP_E_MEMBERNOTFOUND);
        }
    }

private:
    // Keys are told apart by kind and value: the number 1 and the text "1" are two keys.
    QString canonical(const Variant& key) const {
        if (key.vt() == VT_BSTR)
            return QLatin1Char('s') + (m_textCompare ? key.bstr().toUpper() : key.bstr());
        if (isObject(key))
            return QLatin1Char('o') +
                   QString::number(reinterpret_cast<quintptr>(key.dispatch().get()), 16);
        if (key.isArray()) throw AutomationError(DISP_E_TYPEMISMATCH);
        if (key.isEmpty() || key.isNull()) return QStringLiteral("e");
        return QLatin1Char('n') + QString::number(toDouble(key), 'g', 17);
    }

    int find(const Variant& key) const { return m_index.value(canonical(key), -1); }

    Variant& slot(const Variant& key) {
        const QString c = canonical(key);
        const int i = m_index.value(c, -1);
        if (i >= 0) return m_entries[i].second;
        m_index.insert(c, static_cast<int>(m_entries.size()));
        m_entries.emplace_back(key, Variant());
        return m_entries.back().second;
    }

    void reindex() {
        m_index.clear();
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            m_index.insert(canonical(m_entries[i].first), static_cast<int>(i));
    }

    std::vector<std::pair<Variant, Variant>> m_entries;
    QHash<QString, int> m_index;
    bool m_textCompare = false;
};

}  // namespace

oleaut::DispatchPtr createDictionary() {
    return std::make_shared<Dictionary>();
}

QString objectTypeName(IDispatch& object) {
    return dynamic_cast<Dictionary*>(&object) ? QStringLiteral("Dictionary") : QString();
}

}  // namespace script
