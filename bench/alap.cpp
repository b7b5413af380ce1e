// The floor for copying a description: read it line by line and write each
// line followed by a line end and a flush.

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
  if (argc < 3) return 2;
  std::ifstream be(argv[1]);
  std::ofstream ki(argv[2]);
  std::string sor;
  while (std::getline(be, sor)) ki << sor << std::endl;
  return 0;
}
