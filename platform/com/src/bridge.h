#pragma once
// The automation side of one bus connection: the objects it offers to peers, the class factories
// it serves, and the calls it makes. Objects are offered under paths of virtual object trees
// (registered once, so nothing is registered while a call is being served); each object is
// offered to one peer, the client that created it or the server it was handed to, and answers
// no one else. A peer's references go when it calls Release or when its connection goes.

#include "com/member_table.h"
#include "marshal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <limits>
#include <map>
#include <set>

class QDBusServiceWatcher;

namespace com::detail {

inline const QString kDispatchInterface = QStringLiteral("talven.automation.Dispatch");
inline const QString kFactoryInterface = QStringLiteral("talven.automation.ClassFactory");
inline const QString kErrorName = QStringLiteral("talven.automation.Error");
inline const QString kExportRoot = QStringLiteral("/talven/automation");
// Calls wait for as long as the other side takes (a user answering a question).
constexpr int kNoTimeout = std::numeric_limits<int>::max();

struct TypedInterface {
    QString name;  // empty: none
    MemberTable members;
};

class Bridge : public QObject {
    Q_OBJECT
public:
    static Bridge& of(const QDBusConnection& connection);

    QDBusConnection& connection() { return m_connection; }
    QString uniqueName() const { return m_connection.baseService(); }

    // Offers the object to the peer, counting one reference: the path it already has for that
    // peer, or a new one under `root`.
    QString exportObject(const oleaut::DispatchPtr& object, const QString& peer,
                         const QString& root = kExportRoot, const TypedInterface& typed = {});
    // A class factory at `path`: each CreateInstance offers a new object to its caller.
    bool addFactory(const QString& path, TypedInterface typed,
                    std::function<oleaut::DispatchPtr()> create);
    void removeFactory(const QString& path);

    // How objects cross in calls with the peer.
    ObjectMapper mapperFor(const QString& peer);

    // A call that waits for its reply while serving incoming calls; a failure throws
    // AutomationError with the callee's code and description.
    QDBusMessage call(const QDBusMessage& message);

    bool handleMessage(const QDBusMessage& message);
    QString introspect(const QString& path) const;

signals:
    void created(const QString& path);  // by a class factory
    void released(const QString& path);

private:
    explicit Bridge(const QDBusConnection& connection);
    struct Export {
        oleaut::DispatchPtr object;
        QString peer;
        int refs = 0;
        TypedInterface typed;
    };
    struct Factory {
        TypedInterface typed;
        std::function<oleaut::DispatchPtr()> create;
        int next = 1;
    };
    bool ensureRoot(const QString& root);
    void watch(const QString& peer);
    void peerGone(const QString& peer);
    void release(const QString& path);
    QDBusMessage createInstance(const QDBusMessage& m, Factory& f);
    QDBusMessage serveDispatch(const QDBusMessage& m, Export& e);
    QDBusMessage serveTyped(const QDBusMessage& m, Export& e, const MemberInfo& member);
    QDBusMessage serveProperties(const QDBusMessage& m, Export& e);

    QDBusConnection m_connection;
    std::map<QString, Export> m_exports;
    std::map<QString, Factory> m_factories;
    std::set<QString> m_roots;
    std::set<QString> m_watched;
    QDBusServiceWatcher* m_watcher = nullptr;
    int m_nextExport = 1;
};

// An automation error as a D-Bus error reply, and back.
QDBusMessage errorReply(const QDBusMessage& call, const oleaut::AutomationError& e);
oleaut::AutomationError errorFromReply(const QDBusMessage& reply);

}  // namespace com::detail
