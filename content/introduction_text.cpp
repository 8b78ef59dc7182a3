// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The introduction text. Runs of spaces inside the lines belong to the text;
// keep this file UTF-8.
#include "content/introduction_text.h"

namespace qelvaran {

const std::array<std::u16string_view, IntroductionLineCount> IntroductionLines{
    // 1
    u"بسم الله الرحمن الرحيم ",
    // 2
    u" الإسلام ليس رسالة خاصة بالعرب وحدهم، بل هو رسالة للناس جميعا،  فالله ليس ربا للعرب وحدهم، "
    u"ولا ربا للمسلمين وحدهم. ",
    // 3
    u" إن الله هو رب العالمين ",
    // 4
    u"و الإسلام يريد أن يعلمنا أن جميع الرسل والأنبياء كانوا مسلمين،  وأنهم جميعًا دعوا إلى "
    u"الإسلام، أي إلى ",
    // 5
    u" عبادة الله وحده لا شريك له، ولذلك قال الله تعالى  وَمَن يبتغ غير الإسلام دينًا فلن يُقبَلَ منه  "
    u"وقد جاء ذكر اسم ",
    // 6
    u" الإسلام على لسان كل الرسل والأنبياء.  فقد قال تعالى على لسان نوح  وأمرت أن أكون من المسلمين "
    u" ",
    // 7
    u" وعلى لسان إبراهيم وإسماعيل  وَاجعلنا مسلمين لك ومن ذريتنا أمةً مسلمةً لك   ",
    // 8
    u" وعلى لسان موسى لبني إسرائيل  يا قوم إن كنتم آمنتم بالله فعليه توكلوا إن كنتم مسلمين  ",
    // 9
    u" وعلى لسان يوسف الصديق  تَوَفَّني مسلمًا وألحقني بالصَّالحين   ",
    // 10
    u" وعلى لسان عيسى وأنصاره الحواريين  آمَنَّا بالله واشهد بأنا مسلمون  ",
    // 11
    u" وعلى لسان ملكة سبأ إذ قالت وأسلمتُ مع سليمانَ لله رب العالمين  ",
    // 12
    u" وكان من نعمة الله على الناس أن كل نبي من الأنبياء السابقين كان يُبعث إلى قومه خاصة،  أما "
    u"محمـد صلى الله عليه وسلم فقد بعثه الله إلى الناس كافة، وجعله رحمةً للعالمين.     ",
    // 13
    u"قال تعالى قل يا أيها الناس  إني رسول الله إليكم جميعًا",
    // 14
    u"___________________________",
};

std::u16string ComposeIntroductionText()
{
    // Line 1 replaces whatever was there; every further line follows a CR LF.
    std::u16string text{IntroductionLines.front()};
    for (std::size_t line = 1; line < IntroductionLines.size(); ++line) {
        text += u"\r\n";
        text += IntroductionLines[line];
    }
    return text;
}

} // namespace qelvaran
