// Start-up, the per-user store and language switching.
#include "support/program.h"

#include "lang/captions.h"
#include "platform/user_store.h"

#include <QRadioButton>

class StartupTests : public QObject {
    Q_OBJECT
private slots:
    void init() { TestStore::reset(); }
    void firstStartIsGermanAndStoresIt();
};

void StartupTests::firstStartIsGermanAndStoresIt()
{
    Program program;
    program.start();
    QVERIFY(program.f().RadioButton1->isChecked());
    QCOMPARE(program.f().Button3->text(), QStringLiteral("löschen"));
    QCOMPARE(UserStore().readInteger(QStringLiteral("lng")), 1);
    QVERIFY(program.messages.boxes.isEmpty());
}

PINNWERK_TEST_MAIN(StartupTests)
#include "test_startup.moc"
