// The last step in baking a picture: from the PNG that its source renders to, to the file that the game loads.

#include "platform/draw/PictureFile.h"

#include <iostream>

int main(int argc, char** argv)
{
    try {
        if (argc != 3)
            throw std::runtime_error("usage: quorvane-pack FROM.png TO.picture");
        qv::PictureFile::Write(argv[2], qv::Bitmap::Load(argv[1]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
