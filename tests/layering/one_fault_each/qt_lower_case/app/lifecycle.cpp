// Qt outside the platform, by the lower-case header name.
#include <qstring.h>
