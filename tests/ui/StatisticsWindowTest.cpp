// The statistics window shows the figures of the table chosen in its list, asks before
// "Wissen" and closes with "Sluiten" or Escape.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "game/Program.h"
#include "game/Statistics.h"
#include "platform/qt/QtTextLookup.h"
#include "store/StatisticsFile.h"
#include "support/Fakes.h"
#include "ui/frmStatistieken.h"

using namespace kw;

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheChosenTableAndWipesItAfterJa() {
        test::TempDir dir;
        test::FakePorts fakes;
        Program p{fakes.ports(), dir.path()};
        p.settings.LayoutName = "Toren";
        ChangeStatisticsFile(StatisticsFile(p), [](Statistics& s) {
            s.tables.push_back({"Klassiek", 4, 2, 1, 300, 700, 0, 2, 1});
            s.tables.push_back({"Toren", 1, 1, 1, 61, 61, 1, 1, 0});
        });
        ui::frmStatistieken window(p);
        window.show();
        auto* list = window.findChild<QComboBox*>(QStringLiteral("cboOpstelling"));
        QVERIFY(list != nullptr);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentText(), QStringLiteral("Toren"));  // the layout in use
        auto value = [&](int line) {
            return window.findChild<QLabel*>(QStringLiteral("lblWaarde_%1").arg(line))->text();
        };
        QCOMPARE(value(4), QStringLiteral("00:01:01"));

        list->setCurrentIndex(0);
        emit list->activated(0);
        QCOMPARE(value(0), QStringLiteral("4"));
        QCOMPARE(value(3), QStringLiteral("50 %"));
        QCOMPARE(value(5), QStringLiteral("00:05:50"));
        QCOMPARE(value(8), QStringLiteral("1"));

        fakes.dialogs.answers.push_back(MessageAnswer::Yes);
        window.findChild<QPushButton*>(QStringLiteral("cmdWissen"))->click();
        QCOMPARE(fakes.dialogs.messages.back().buttons, MessageButtons::YesNo);
        QCOMPARE(list->count(), 1);
        QVERIFY(ReadStatisticsFile(StatisticsFile(p)).figures.Find("Klassiek") == nullptr);

        window.findChild<QPushButton*>(QStringLiteral("cmdSluiten"))->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    // The window has no title bar, but it is named, in the language of the run.
    void theWindowIsNamedInTheLanguageOfTheRun_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("Dutch") << int(Language::Dutch) << QStringLiteral("Statistieken");
        QTest::newRow("English") << int(Language::English) << QStringLiteral("Statistics");
    }

    void theWindowIsNamedInTheLanguageOfTheRun() {
        QFETCH(int, language);
        QFETCH(QString, title);
        QtTextLookup texts{std::filesystem::path(KWINTEL_QM_DIR)};
        QVERIFY(texts.Use(static_cast<Language>(language)));
        test::TempDir dir;
        test::FakePorts fakes;
        Program p{fakes.ports(), dir.path()};
        ui::frmStatistieken window(p);
        QCOMPARE(window.windowTitle(), title);
        QVERIFY(texts.Use(Language::Dutch));
    }

    void escapePressesSluiten() {
        test::TempDir dir;
        test::FakePorts fakes;
        Program p{fakes.ports(), dir.path()};
        ui::frmStatistieken window(p);
        window.show();
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "StatisticsWindowTest.moc"
