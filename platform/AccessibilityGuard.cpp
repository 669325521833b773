#include "platform/AccessibilityGuard.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QObject>
#include <QPointer>

namespace platform {
namespace {

// Where the bridge serves every accessible object, on the connection it
// names "a11y".
const QString accessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString bridgeConnection = QStringLiteral("a11y");

class PropertyCallGuard final : public QDBusVirtualObject {
  public:
    PropertyCallGuard(QDBusVirtualObject* bridge, QObject* parent)
        : QDBusVirtualObject(parent), bridge_(bridge) {}

    QString introspect(const QString& path) const override {
        return bridge_ ? bridge_->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (!bridge_) {
            return false;
        }
        // Get and Set name the property in their second argument; GetAll
        // has none.
        if (message.interface() == QStringLiteral("org.freedesktop.DBus.Properties") &&
            message.arguments().size() < 2) {
            return connection.send(message.createErrorReply(
                QDBusError::NotSupported, QStringLiteral("Ask for each property with Get.")));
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
        if (bridge == nullptr || dynamic_cast<PropertyCallGuard*>(bridge) != nullptr) {
            return;
        }
        auto* guard = new PropertyCallGuard(bridge, bridge);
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
