// The bare reference program that bench/startup starts beside Pondrel.

#include <QApplication>

#include "reference_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  pondrel::bench::ReferenceWindow window;
  window.show();
  return app.exec();
}
