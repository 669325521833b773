#include "platform/AccessibilityGuard.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QObject>
#include <QPointer>

namespace platform {
namespace {

// Where the bridge serves every accessible object, on the connection it
// names "a11y".
const QString accessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString bridgeConnection = QStringLiteral("a11y");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString tableInterface = QStringLiteral("org.a11y.atspi.Table");

// The interfaces the bridge serves.
constexpr const char* servedInterfaces[] = {
    "org.a11y.atspi.Accessible",
    "org.a11y.atspi.Action",
    "org.a11y.atspi.Application",
    "org.a11y.atspi.Component",
    "org.a11y.atspi.EditableText",
    "org.a11y.atspi.Table",
    "org.a11y.atspi.Text",
    "org.a11y.atspi.Value",
    "org.freedesktop.DBus.Properties",
    "org.freedesktop.DBus.Introspectable",
    "org.freedesktop.DBus.Peer",
};

// The calls the bridge answers on the interfaces it serves, each with the
// D-Bus signature of the arguments it reads: the bridge takes them from the
// message without looking at how many there are or of which type.
struct ExpectedCall {
    const char* interface;
    const char* member;
    const char* signature;
};
constexpr ExpectedCall expectedCalls[] = {
    {"org.a11y.atspi.Accessible", "GetChildAtIndex", "i"},
    {"org.a11y.atspi.Accessible", "GetChildren", ""},
    {"org.a11y.atspi.Accessible", "GetIndexInParent", ""},
    {"org.a11y.atspi.Accessible", "GetRelationSet", ""},
    {"org.a11y.atspi.Accessible", "GetRole", ""},
    {"org.a11y.atspi.Accessible", "GetRoleName", ""},
    {"org.a11y.atspi.Accessible", "GetLocalizedRoleName", ""},
    {"org.a11y.atspi.Accessible", "GetState", ""},
    {"org.a11y.atspi.Accessible", "GetAttributes", ""},
    {"org.a11y.atspi.Accessible", "GetApplication", ""},
    {"org.a11y.atspi.Action", "GetDescription", "i"},
    {"org.a11y.atspi.Action", "GetName", "i"},
    {"org.a11y.atspi.Action", "GetKeyBinding", "i"},
    {"org.a11y.atspi.Action", "GetActions", ""},
    {"org.a11y.atspi.Action", "DoAction", "i"},
    {"org.a11y.atspi.Application", "GetLocale", "u"},
    {"org.a11y.atspi.Application", "GetApplicationBusAddress", ""},
    {"org.a11y.atspi.Component", "Contains", "iiu"},
    {"org.a11y.atspi.Component", "GetAccessibleAtPoint", "iiu"},
    {"org.a11y.atspi.Component", "GetExtents", "u"},
    {"org.a11y.atspi.Component", "GetPosition", "u"},
    {"org.a11y.atspi.Component", "GetSize", ""},
    {"org.a11y.atspi.Component", "GetLayer", ""},
    {"org.a11y.atspi.Component", "GetMDIZOrder", ""},
    {"org.a11y.atspi.Component", "GrabFocus", ""},
    {"org.a11y.atspi.Component", "GetAlpha", ""},
    {"org.a11y.atspi.Component", "SetExtents", "iiiiu"},
    {"org.a11y.atspi.Component", "SetPosition", "iiu"},
    {"org.a11y.atspi.Component", "SetSize", "ii"},
    {"org.a11y.atspi.EditableText", "SetTextContents", "s"},
    {"org.a11y.atspi.EditableText", "InsertText", "isi"},
    {"org.a11y.atspi.EditableText", "CopyText", "ii"},
    {"org.a11y.atspi.EditableText", "CutText", "ii"},
    {"org.a11y.atspi.EditableText", "DeleteText", "ii"},
    {"org.a11y.atspi.EditableText", "PasteText", "i"},
    {"org.a11y.atspi.Table", "GetAccessibleAt", "ii"},
    {"org.a11y.atspi.Table", "GetIndexAt", "ii"},
    {"org.a11y.atspi.Table", "GetRowAtIndex", "i"},
    {"org.a11y.atspi.Table", "GetColumnAtIndex", "i"},
    {"org.a11y.atspi.Table", "GetRowDescription", "i"},
    {"org.a11y.atspi.Table", "GetColumnDescription", "i"},
    {"org.a11y.atspi.Table", "GetRowExtentAt", "ii"},
    {"org.a11y.atspi.Table", "GetColumnExtentAt", "ii"},
    {"org.a11y.atspi.Table", "GetRowHeader", "i"},
    {"org.a11y.atspi.Table", "GetColumnHeader", "i"},
    {"org.a11y.atspi.Table", "GetSelectedRows", ""},
    {"org.a11y.atspi.Table", "GetSelectedColumns", ""},
    {"org.a11y.atspi.Table", "IsRowSelected", "i"},
    {"org.a11y.atspi.Table", "IsColumnSelected", "i"},
    {"org.a11y.atspi.Table", "IsSelected", "ii"},
    {"org.a11y.atspi.Table", "AddRowSelection", "i"},
    {"org.a11y.atspi.Table", "AddColumnSelection", "i"},
    {"org.a11y.atspi.Table", "RemoveRowSelection", "i"},
    {"org.a11y.atspi.Table", "RemoveColumnSelection", "i"},
    {"org.a11y.atspi.Table", "GetRowColumnExtentsAtIndex", "i"},
    {"org.a11y.atspi.Text", "GetText", "ii"},
    {"org.a11y.atspi.Text", "SetCaretOffset", "i"},
    {"org.a11y.atspi.Text", "GetTextBeforeOffset", "iu"},
    {"org.a11y.atspi.Text", "GetTextAtOffset", "iu"},
    {"org.a11y.atspi.Text", "GetTextAfterOffset", "iu"},
    {"org.a11y.atspi.Text", "GetCharacterAtOffset", "i"},
    {"org.a11y.atspi.Text", "GetAttributeValue", "is"},
    {"org.a11y.atspi.Text", "GetAttributes", "i"},
    {"org.a11y.atspi.Text", "GetDefaultAttributes", ""},
    {"org.a11y.atspi.Text", "GetCharacterExtents", "iu"},
    {"org.a11y.atspi.Text", "GetOffsetAtPoint", "iiu"},
    {"org.a11y.atspi.Text", "GetNSelections", ""},
    {"org.a11y.atspi.Text", "GetSelection", "i"},
    {"org.a11y.atspi.Text", "AddSelection", "ii"},
    {"org.a11y.atspi.Text", "RemoveSelection", "i"},
    {"org.a11y.atspi.Text", "SetSelection", "iii"},
    {"org.a11y.atspi.Text", "GetRangeExtents", "iiu"},
    {"org.a11y.atspi.Text", "GetBoundedRanges", "iiiiuuu"},
    {"org.a11y.atspi.Text", "GetAttributeRun", "ib"},
    {"org.a11y.atspi.Text", "GetDefaultAttributeSet", ""},
    // Value's SetCurrentValue is left out: even with its one argument it
    // crashes the bridge. A value is set with Properties.Set.
    // Get and Set name the property in their second argument. GetAll, which
    // has none, is answered apart.
    {"org.freedesktop.DBus.Properties", "Get", "ss"},
    {"org.freedesktop.DBus.Properties", "Set", "ssv"},
    {"org.freedesktop.DBus.Introspectable", "Introspect", ""},
    {"org.freedesktop.DBus.Peer", "Ping", ""},
    {"org.freedesktop.DBus.Peer", "GetMachineId", ""},
};

// The signature of each member, by interface; every interface served is
// there, even one with no member the guard lets through.
using ExpectedSignatures = QHash<QString, QHash<QString, QString>>;
const ExpectedSignatures& Expected() {
    static const ExpectedSignatures signatures = [] {
        ExpectedSignatures table;
        for (const char* interface : servedInterfaces) {
            table[QLatin1String(interface)];
        }
        for (const ExpectedCall& call : expectedCalls) {
            table[QLatin1String(call.interface)][QLatin1String(call.member)] =
                QLatin1String(call.signature);
        }
        return table;
    }();
    return signatures;
}

// The accessible object at a path of the bridge, or null.
QAccessibleInterface* AccessibleAt(const QString& path) {
    if (!path.startsWith(accessiblePath + QLatin1Char('/'))) {
        return nullptr;
    }
    bool number = false;
    const QAccessible::Id id = path.mid(accessiblePath.size() + 1).toUInt(&number);
    return number ? QAccessible::accessibleInterface(id) : nullptr;
}

// Whether a call on a table names a cell that the table does not have: the
// bridge looks such a cell up for these calls and uses it without checking
// that there is one.
bool NamesAMissingCell(const QDBusMessage& message) {
    const QString member = message.member();
    const bool byIndex = member == QLatin1String("GetRowColumnExtentsAtIndex");
    if (!byIndex && member != QLatin1String("GetRowExtentAt") &&
        member != QLatin1String("GetColumnExtentAt") && member != QLatin1String("IsSelected")) {
        return false;
    }
    QAccessibleInterface* object = AccessibleAt(message.path());
    QAccessibleTableInterface* table = object != nullptr ? object->tableInterface() : nullptr;
    if (table == nullptr) {
        return false;  // the bridge says so itself
    }
    const qint64 rows = table->rowCount();
    const qint64 columns = table->columnCount();
    const QList<QVariant> arguments = message.arguments();
    if (byIndex) {
        const qint64 index = arguments.at(0).toInt();
        return index < 0 || index >= rows * columns;
    }
    const qint64 row = arguments.at(0).toInt();
    const qint64 column = arguments.at(1).toInt();
    return row < 0 || row >= rows || column < 0 || column >= columns;
}

class CallGuard final : public QDBusVirtualObject {
  public:
    CallGuard(QDBusVirtualObject* bridge, QObject* parent)
        : QDBusVirtualObject(parent), bridge_(bridge) {}

    QString introspect(const QString& path) const override {
        return bridge_ ? bridge_->introspect(path) : QString();
    }

    // A call on an interface the bridge serves reaches it only when it is
    // one the bridge answers, with the arguments it reads; any other is
    // answered with an error. Calls on other interfaces go on unchanged.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (!bridge_) {
            return false;
        }
        if (message.interface() == propertiesInterface &&
            message.member() == QLatin1String("GetAll")) {
            return connection.send(message.createErrorReply(
                QDBusError::NotSupported, QStringLiteral("Ask for each property with Get.")));
        }
        const ExpectedSignatures& expected = Expected();
        const auto members = expected.constFind(message.interface());
        if (members != expected.constEnd()) {
            const auto signature = members->constFind(message.member());
            if (signature == members->constEnd()) {
                return connection.send(message.createErrorReply(
                    QDBusError::UnknownMethod, QStringLiteral("No method %1 in %2.")
                                                   .arg(message.member(), message.interface())));
            }
            if (message.signature() != *signature) {
                return connection.send(message.createErrorReply(
                    QDBusError::InvalidArgs,
                    QStringLiteral("%1 takes arguments \"%2\", not \"%3\".")
                        .arg(message.member(), *signature, message.signature())));
            }
            if (message.interface() == tableInterface && NamesAMissingCell(message)) {
                return connection.send(message.createErrorReply(
                    QDBusError::InvalidArgs, QStringLiteral("The table has no such cell.")));
            }
        }
        return bridge_->handleMessage(message, connection);
    }

  private:
    QPointer<QDBusVirtualObject> bridge_;
};

// The bridge registers its object right after it reports accessibility as
// active, in the same turn of the event loop. The swap is queued from that
// report, so it runs in the next turn: before any call that arrives on the
// bus for the new object, since those are queued behind it.
class GuardInstaller final : public QObject, public QAccessible::ActivationObserver {
  public:
    explicit GuardInstaller(QObject* parent) : QObject(parent) {
        QAccessible::installActivationObserver(this);
    }
    ~GuardInstaller() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override {
        if (active) {
            QMetaObject::invokeMethod(this, &GuardInstaller::PutGuardInFront, Qt::QueuedConnection);
        }
    }

  private:
    void PutGuardInFront() {
        QDBusConnection bus(bridgeConnection);
        auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(accessiblePath));
        if (bridge == nullptr || dynamic_cast<CallGuard*>(bridge) != nullptr) {
            return;
        }
        auto* guard = new CallGuard(bridge, bridge);
        bus.unregisterObject(accessiblePath);
        if (!bus.registerVirtualObject(accessiblePath, guard, QDBusConnection::SubPath)) {
            bus.registerVirtualObject(accessiblePath, bridge, QDBusConnection::SubPath);
            delete guard;
        }
    }
};

}  // namespace

void GuardAccessibilityBridge(QObject* parent) {
    new GuardInstaller(parent);
}

}  // namespace platform
