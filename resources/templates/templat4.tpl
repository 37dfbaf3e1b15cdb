<!--DOCTYPE HTML Public "-//W30//DTD W3 HTML 3.0//EN" -->
<HTML>
<HEAD>
<TITLE>Contact us</TITLE>
</HEAD>
<BODY>
<H1>Contact us</H1>
<P>Fill in the form and we will answer within two working days.</P>
<FORM METHOD=POST ACTION="/cgi-bin/contact">
<P>Name: <INPUT TYPE=TEXT NAME="name" SIZE=40></P>
<P>E-mail: <INPUT TYPE=TEXT NAME="email" SIZE=40></P>
<P>Subject: <SELECT NAME="subject">
<OPTION SELECTED>A question
<OPTION>An order
<OPTION>Something else
</SELECT></P>
<P>Message:<BR>
<TEXTAREA NAME="message" ROWS=8 COLS=60></TEXTAREA></P>
<P><INPUT TYPE=CHECKBOX NAME="copy" VALUE="yes"> Send me a copy</P>
<P><INPUT TYPE=SUBMIT VALUE="Send"> <INPUT TYPE=RESET VALUE="Clear"></P>
</FORM>
</BODY>
</HTML>
