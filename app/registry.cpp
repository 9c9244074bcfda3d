#include "app/registry.h"

#include "app/navigation.h"
#include "frame/application.h"
#include "pages/unit1.h"
#include "pages/unit2.h"
#include "pages/unit3.h"
#include "pages/unit4.h"
#include "pages/unit5.h"
#include "pages/unit6.h"
#include "pages/unit7.h"
#include "pages/unit8.h"
#include "pages/unit9.h"
#include "pages/unit10.h"
#include "pages/unit11.h"
#include "pages/unit12.h"
#include "pages/unit13.h"
#include "pages/unit14.h"
#include "pages/unit15.h"
#include "pages/unit16.h"
#include "pages/unit17.h"
#include "pages/unit18.h"
#include "pages/unit19.h"
#include "pages/unit20.h"
#include "pages/unit21.h"
#include "pages/unit22.h"
#include "pages/unit23.h"
#include "pages/unit24.h"
#include "pages/unit25.h"
#include "pages/unit26.h"
#include "pages/unit27.h"
#include "pages/unit28.h"
#include "pages/unit29.h"
#include "pages/unit30.h"
#include "pages/unit31.h"
#include "pages/unit32.h"
#include "pages/unit33.h"
#include "pages/unit34.h"
#include "pages/unit35.h"
#include "pages/unit36.h"
#include "pages/unit37.h"
#include "pages/unit38.h"
#include "pages/unit39.h"
#include "pages/unit40.h"
#include "pages/unit41.h"
#include "pages/unit42.h"
#include "pages/unit43.h"
#include "pages/unit44.h"
#include "pages/unit45.h"
#include "pages/unit46.h"
#include "pages/unit47.h"
#include "pages/unit48.h"
#include "pages/unit49.h"
#include "pages/unit50.h"
#include "pages/unit51.h"
#include "pages/unit52.h"
#include "pages/unit53.h"
#include "pages/unit54.h"
#include "pages/unit55.h"
#include "pages/unit56.h"
#include "pages/unit57.h"
#include "pages/unit58.h"
#include "pages/unit59.h"
#include "pages/unit60.h"
#include "pages/unit61.h"
#include "pages/unit62.h"
#include "pages/unit63.h"
#include "pages/unit64.h"

void CreateForms()
{
    Application.CreateForm(Form1);
    Application.CreateForm(Form2);
    Application.CreateForm(Form3);
    Application.CreateForm(Form4);
    Application.CreateForm(Form5);
    Application.CreateForm(Form6);
    Application.CreateForm(Form7);
    Application.CreateForm(Form8);
    Application.CreateForm(Form9);
    Application.CreateForm(Form10);
    Application.CreateForm(Form11);
    Application.CreateForm(Form12);
    Application.CreateForm(Form13);
    Application.CreateForm(Form14);
    Application.CreateForm(Form15);
    Application.CreateForm(Form16);
    Application.CreateForm(Form17);
    Application.CreateForm(Form18);
    Application.CreateForm(Form19);
    Application.CreateForm(Form20);
    Application.CreateForm(Form21);
    Application.CreateForm(Form22);
    Application.CreateForm(Form23);
    Application.CreateForm(Form24);
    Application.CreateForm(Form25);
    Application.CreateForm(Form26);
    Application.CreateForm(Form27);
    Application.CreateForm(Form28);
    Application.CreateForm(Form29);
    Application.CreateForm(Form30);
    Application.CreateForm(Form31);
    Application.CreateForm(Form32);
    Application.CreateForm(Form33);
    Application.CreateForm(Form34);
    Application.CreateForm(Form35);
    Application.CreateForm(Form36);
    Application.CreateForm(Form37);
    Application.CreateForm(Form38);
    Application.CreateForm(Form39);
    Application.CreateForm(Form40);
    Application.CreateForm(Form41);
    Application.CreateForm(Form42);
    Application.CreateForm(Form43);
    Application.CreateForm(Form44);
    Application.CreateForm(Form45);
    Application.CreateForm(Form46);
    Application.CreateForm(Form47);
    Application.CreateForm(Form48);
    Application.CreateForm(Form49);
    Application.CreateForm(Form50);
    Application.CreateForm(Form51);
    Application.CreateForm(Form52);
    Application.CreateForm(Form53);
    Application.CreateForm(Form54);
    Application.CreateForm(Form55);
    Application.CreateForm(Form56);
    Application.CreateForm(Form57);
    Application.CreateForm(Form58);
    Application.CreateForm(Form59);
    Application.CreateForm(Form60);
    Application.CreateForm(Form61);
    Application.CreateForm(Form62);
    Application.CreateForm(Form63);
    Application.CreateForm(Form64);
    navigation::wire();
}
