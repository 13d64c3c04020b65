#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
  db.setDatabaseName(QStringLiteral(":memory:"));
  if (!db.open()) {
    out << "sqlite failed: " << db.lastError().text()
        << " (drivers: " << QSqlDatabase::drivers().join(QLatin1Char(' ')) << ")\n";
    return 1;
  }
  QSqlQuery q(db);
  // A write and a read back, with a text outside Latin-1, through the driver's binding.
  if (!q.exec(QStringLiteral("CREATE TABLE t (name TEXT)")) ||
      !q.prepare(QStringLiteral("INSERT INTO t VALUES (?)"))) {
    out << "sqlite failed: " << q.lastError().text() << "\n";
    return 1;
  }
  const QString name = QStringLiteral("摄像机");
  q.addBindValue(name);
  if (!q.exec() || !q.exec(QStringLiteral("SELECT name, sqlite_version() FROM t")) || !q.next() ||
      q.value(0).toString() != name) {
    out << "sqlite failed: " << q.lastError().text() << "\n";
    return 1;
  }
  out << "sqlite ok: SQLite " << q.value(1).toString() << " through Qt's driver\n";
  return 0;
}
