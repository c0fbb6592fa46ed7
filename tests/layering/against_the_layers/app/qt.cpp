// Qt outside the platform layer.
#include <QString>
